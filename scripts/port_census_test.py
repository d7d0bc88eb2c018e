#!/usr/bin/env python3
"""The port census on small trees of its own: what counts as filled, and when the run fails."""
import os
import subprocess
import sys
import tempfile
import unittest

CENSUS = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'port_census.py')

PORTS_H = '''
#include <functional>
struct ShopPorts {
  std::function<void()> open;
  std::function<int()> price;
  std::function<void()> close, refresh;
  std::function<bool()> ready = [] { return true; };
  std::function<void()> cleared = nullptr;
 private:
  std::function<void()> inner_;
};
ShopPorts& ShopPortSet();
// Another struct with fields of the same names: its assignments fill nothing of ShopPorts.
struct BankPorts {
  std::function<void()> open;
  int price = 0;
};
BankPorts& BankPortSet();
struct Maker {
  std::function<void()> make, undo;
};
struct MakerTable {
  Maker maker;
};
std::function<int(int)>& DiceHook();
struct Tqe_Button {
  std::function<void()> OnClick;
};
struct Row {
  std::function<void()> action;  // made per use: no port
};
'''

WIRING_CPP = '''
#include "ports.h"
namespace {
void FillBank(BankPorts& bank) {
  bank.open = [] {};
  bank.price = 3;
}
void FillShop(ShopPorts& p) { p.close = [] {}; }
}  // namespace
void Wire() {
  FillShop(ShopPortSet());
  FillBank(BankPortSet());
  auto& shop = ShopPortSet();
  shop.refresh = nullptr;
  MakerTable table;
  table.maker = Maker{[] {}};
  DiceHook() = [](int) { return 1; };
  Row rows[] = {{[] {}}};
}
'''


def run_census(tree, page_rows, extra=None):
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, 'src'))
        os.makedirs(os.path.join(root, 'docs'))
        for name, text in dict(tree, **(extra or {})).items():
            with open(os.path.join(root, 'src', name), 'w', encoding='utf-8') as f:
                f.write(text)
        with open(os.path.join(root, 'docs', 'ports.md'), 'w', encoding='utf-8') as f:
            f.write('| struct | member | filled by |\n|---|---|---|\n')
            for owner, member in page_rows:
                f.write(f'| `{owner}` | `{member}` | W9-99 |\n')
        done = subprocess.run([sys.executable, CENSUS, '--root', root, '--report'], capture_output=True, text=True)
        return done.returncode, done.stdout, done.stderr


TREE = {'ports.h': PORTS_H, 'wiring.cpp': WIRING_CPP}
UNSET = [('ShopPorts', 'open'), ('ShopPorts', 'price'), ('ShopPorts', 'refresh'), ('ShopPorts', 'cleared'),
         ('Maker', 'undo')]


class PortCensusTest(unittest.TestCase):
    def test_what_counts_as_filled(self):
        code, out, err = run_census(TREE, UNSET)
        self.assertEqual(code, 0, err)
        state = dict(line.split('\t') for line in out.splitlines() if '\t' in line)
        cases = {
            'ShopPorts.close': 'set',      # through a helper's reference
            'ShopPorts.ready': 'default',  # a default in the declaration
            'ShopPorts.open': 'UNSET',     # BankPorts.open is another struct's
            'ShopPorts.refresh': 'UNSET',  # clearing fills nothing
            'ShopPorts.cleared': 'UNSET',
            'BankPorts.open': 'set',
            'Maker.make': 'set',           # the first of a positional initialiser
            'Maker.undo': 'UNSET',
            '(free hook).DiceHook': 'set',
        }
        for member, expected in cases.items():
            self.assertTrue(state[member].startswith(expected), f'{member}: {state[member]}')
        for absent in ('ShopPorts.inner_', 'Tqe_Button.OnClick', 'Row.action'):
            self.assertNotIn(absent, state)

    def test_the_list_must_match_the_tree(self):
        cases = [
            ('an unset port not listed', UNSET[1:], None, 'ShopPorts.open is set nowhere'),
            ('a listed port that is set', UNSET + [('ShopPorts', 'close')], None, 'ShopPorts.close is listed as unset'),
            ('a listed port that does not exist', UNSET + [('ShopPorts', 'gone')], None, 'no such port'),
            ('a receiver that cannot be typed', UNSET, {'more.cpp': '#include "ports.h"\nvoid F(auto& x) { x.open = [] {}; }\n'},
             'cannot tell whose `open`'),
        ]
        for what, rows, extra, message in cases:
            code, _, err = run_census(TREE, rows, extra)
            self.assertEqual(code, 1, what)
            self.assertIn(message, err, what)


if __name__ == '__main__':
    unittest.main()
