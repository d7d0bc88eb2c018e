#!/usr/bin/env python3
"""The census of the program's ports: every public std::function member of a struct or class in
src/ (and every free hook that hands out a std::function by reference), and whether any code in
src/ gives it a value.

A member counts as filled when src/ assigns it (`x.member = ...`, `p->member = ...`, a designated
initialiser, a bare assignment inside the class's own code, a constructor's initialiser list) or
its declaration carries a default. Clearing (`= nullptr`, `= {}`) fills nothing. Where several
classes have a field of the same name, the receiver's type is worked out from the declarations in
view (locals, parameters, fields, functions' return types); an assignment whose receiver cannot
be typed is a failure of its own, so that a name never counts for the wrong class.

docs/ports.md lists the members nobody fills, each with the issue that will fill it or the reason
none does. The run fails when a member is unfilled and not listed, when a listed member is filled
(the row goes), or when a listed member no longer exists.

  port_census.py [--root DIR] [--report] [--unlisted]
    --report    every member with its state, then the figures
    --unlisted  the unfilled members missing from the list, as table rows to paste
"""
import argparse
import collections
import os
import re
import sys

PAGE = os.path.join('docs', 'ports.md')
WRAPPERS = {'unique_ptr', 'shared_ptr', 'optional', 'reference_wrapper', 'array', 'vector', 'deque',
            'weak_ptr'}
# The game's own classes (`Tqe_Button`, `TOds_Form`, `TGU`): their std::function members are
# events of one object, set by whoever makes it, not ports of the program.
GAME_CLASS = re.compile(r'T([A-Z]|[a-z]+_)')
MAKERS = {'make_unique', 'make_shared', 'static_cast', 'dynamic_cast', 'reinterpret_cast', 'const_cast'}
KEYWORDS = {'return', 'const', 'auto', 'static', 'inline', 'constexpr', 'virtual', 'mutable', 'typename',
            'template', 'unsigned', 'signed', 'struct', 'class', 'new', 'delete', 'else', 'case', 'using',
            'namespace', 'explicit', 'friend', 'operator', 'if', 'for', 'while', 'switch', 'do', 'sizeof'}


LITERALS = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|(?<![\w])\'(?:\\.|[^\'\\\n])*\'', re.S)


def strip_code(text):
    """Comments, string and character literals and preprocessor lines blanked (offsets kept)."""
    def blank(m):
        t = m.group(0)
        if t[0] in '"\'':
            return t[0] + re.sub(r'[^\n]', ' ', t[1:-1]) + t[-1]
        return re.sub(r'[^\n]', ' ', t)
    code = LITERALS.sub(blank, text)
    return re.sub(r'(?m)^[ \t]*#.*(\\\n.*)*$', lambda m: re.sub(r'[^\n]', ' ', m.group(0)), code)


def match_close(code, pos):
    """The offset after the bracket that closes the one at pos."""
    pairs = {'(': ')', '[': ']', '{': '}', '<': '>'}
    opener = code[pos]
    closer = pairs[opener]
    depth = 0
    for j in range(pos, len(code)):
        ch = code[j]
        if ch == opener:
            depth += 1
        elif ch == closer:
            depth -= 1
            if depth == 0:
                return j + 1
        elif opener == '<' and ch in ';{}':
            return -1
    return -1


def drop_template_args(text):
    """`a<b<c>> d` -> `a d` (so that parentheses inside a std::function's type hide no name)."""
    out = []
    depth = 0
    for ch in text:
        if ch == '<':
            depth += 1
        elif ch == '>' and depth:
            depth -= 1
        elif not depth:
            out.append(ch)
    return ''.join(out)


def type_head(text):
    """`const std::unique_ptr<ns::Foo, D>&` -> ('unique_ptr', 'ns::Foo') (the first template
    argument, None without one); None for no type."""
    text = re.sub(r'\b(const|volatile|static|inline|mutable|struct|class|typename|thread_local)\b', ' ', text).strip()
    m = re.match(r'([\w:]+)\s*(<.*>)?', text, re.S)
    if not m:
        return None
    first = split_top(m.group(2)[1:-1])[0] if m.group(2) else None
    return m.group(1).split('::')[-1], first


def base_type(text):
    """The class a declared type names, through smart pointers and containers."""
    head = type_head(text)
    if head is None:
        return None
    name, first = head
    return base_type(first) if name in WRAPPERS and first else name


def held_type(text):
    """The class a field, a static or a returned reference keeps alive (None for containers)."""
    head = type_head(text)
    if head is None:
        return None
    name, first = head
    if name in ('unique_ptr', 'shared_ptr', 'optional') and first:
        return held_type(first)
    return None if first else name


def split_top(text, sep=','):
    parts, depth, cur = [], 0, []
    for ch in text:
        if ch in '(<[{':
            depth += 1
        elif ch in ')>]}':
            depth -= 1
        if ch == sep and depth == 0:
            parts.append(''.join(cur))
            cur = []
        else:
            cur.append(ch)
    parts.append(''.join(cur))
    return parts


class Member:
    def __init__(self, owner, name, path, line, default):
        self.owner, self.name, self.path, self.line = owner, name, path, line
        self.default = default
        self.filled_at = []


class Census:
    def __init__(self, root):
        self.root = root
        self.files = {}
        self.members = collections.OrderedDict()    # (owner, name) -> Member
        self.fields = collections.defaultdict(dict)  # class -> field -> type
        self.methods = collections.defaultdict(dict)  # class -> method -> return type
        self.functions = collections.defaultdict(set)  # free function -> return types
        self.bases = collections.defaultdict(list)
        self.aliases = {}
        self.function_aliases = set()
        self.unresolved = []
        self.field_owners = None
        self.held = set()
        self.by_value = {}
        self.params = collections.defaultdict(list)
        self.file_functions = {}
        self.current_path = None
        for folder, _, names in os.walk(os.path.join(root, 'src')):
            for name in sorted(names):
                if name.endswith(('.h', '.cpp')):
                    path = os.path.join(folder, name)
                    with open(path, encoding='utf-8') as f:
                        self.files[os.path.relpath(path, root)] = strip_code(f.read())
        for code in self.files.values():
            for m in re.finditer(r'\busing\s+(\w+)\s*=\s*std::function\s*<', code):
                self.function_aliases.add(m.group(1))
            for m in re.finditer(r'\busing\s+(\w+)\s*=\s*([\w:]+)\s*;', code):
                self.aliases[m.group(1)] = m.group(2).split('::')[-1]
        self.scopes = {}
        for path in sorted(self.files):
            self.scopes[path] = self.read_declarations(path)
        for code in self.files.values():
            for m in re.finditer(r'\bstatic\s+(?:thread_local\s+)?([\w:]+(?:\s*<[^;{}()]*>)?)\s+\w+\s*[;{=]', code):
                self.held.add(held_type(m.group(1)))
        # Ports are the sets of hooks that live with the program or an object; records with a
        # std::function member that are made per use (a table row, an argument) are not.
        self.members = collections.OrderedDict(
            (key, m) for key, m in self.members.items()
            if m.owner == '(free hook)' or (m.owner in self.held and not self.derives_from_game_class(m.owner)))
        self.owners = {m.owner for m in self.members.values()}
        self.takers = {name for name, lists in self.params.items() if any(t in self.owners for p in lists for t in p)}
        self.record_pattern = re.compile(r'\b(' + '|'.join(sorted(self.owners)) +
                                         r')\s*(?:\w+\s*)?(\[[^\]]*\]\s*)?=?\s*\{')
        self.taker_pattern = re.compile(r'\b(' + '|'.join(sorted(self.takers) or ['$^']) + r')\s*\(')
        self.port_names = {m.name for m in self.members.values() if m.owner != '(free hook)'}
        self.hook_names = {m.name for m in self.members.values() if m.owner == '(free hook)'}
        for path in sorted(self.files):
            self.find_assignments(path)
            self.find_braced_records(path)
            self.find_hook_defaults(path)

    # --- declarations ---
    def read_declarations(self, path):
        """Walks the file's braces; records classes, their fields and methods, free functions.
        Returns the list of (start, end, kind, name) of every brace scope."""
        code = self.files[path]
        self.current_path = path
        stack, scopes = [], []
        last = 0
        for m in re.finditer(r'[{};]', code):
            ch, pos = m.group(0), m.start()
            head = code[last:pos]
            top = stack[-1] if stack else None
            if top and top['kind'] == 'class':
                head = self.take_access(top, head)
            stripped = head.strip()
            if ch == '{':
                kind, name = self.classify(stripped, top)
                if top and top['kind'] == 'class' and kind == 'other':
                    self.class_statement(top, stripped, code, pos, path, brace=True)
                if kind == 'function':
                    self.record_function(stripped, top)
                scope = {'kind': kind, 'name': name, 'start': pos, 'head': stripped,
                         'access': 'private' if stripped.startswith('class') else 'public'}
                if kind == 'class':
                    bases = re.search(r'(?<!:):(?!:)\s*(.*)$', drop_template_args(stripped), re.S)
                    if bases:
                        for b in bases.group(1).split(','):
                            b = re.sub(r'\b(public|private|protected|virtual)\b', '', b).strip()
                            if b:
                                self.bases[name].append(b.split('::')[-1])
                stack.append(scope)
            elif ch == '}':
                if stack:
                    scope = stack.pop()
                    scopes.append((scope['start'], pos, scope['kind'], scope['name'], scope['head']))
            else:
                if top and top['kind'] == 'class':
                    self.class_statement(top, stripped, code, pos, path, brace=False)
                elif not top or top['kind'] == 'namespace':
                    self.record_function(stripped, None)
                    g = re.match(r'^((?:extern|inline|static|const|constexpr)\s+)*([\w:]+(?:\s*<[^;{}]*>)?)\s+\w+\s*(=.*|\{.*\})?$',
                                 stripped, re.S)
                    if g and '(' not in drop_template_args(g.group(2)):
                        self.held.add(held_type(g.group(2)))
            last = pos + 1
        return scopes

    @staticmethod
    def take_access(scope, head):
        while True:
            m = re.match(r'\s*(public|private|protected)\s*:(?!:)', head)
            if not m:
                return head
            scope['access'] = m.group(1)
            head = head[m.end():]

    def classify(self, head, top):
        flat = drop_template_args(head)
        m = re.match(r'^(template\s*)?(struct|class|union)\s+(\[\[[^\]]*\]\]\s*)?([\w:]+)(\s+final)?\s*(:(?!:).*)?$',
                     flat, re.S)
        if m:
            return 'class', m.group(4).split('::')[-1]
        if re.match(r'^(struct|class|union)\s*$', flat):
            return 'class', (top['name'] if top else '') + '::<anonymous>'
        if re.match(r'^(inline\s+)?namespace\b', flat) or re.match(r'^extern\s*$', flat):
            return 'namespace', flat
        if re.match(r'^enum\b', flat):
            return 'enum', flat
        if '(' in flat and '=' not in flat.split('(')[0] and not flat.endswith(']'):
            return 'function', flat
        return 'other', flat

    def record_function(self, head, top):
        flat = drop_template_args(head)
        flat = re.sub(r'\[\[[^\]]*\]\]', ' ', flat)
        m = re.match(r'^((?:static|inline|virtual|constexpr|explicit|friend|extern)\s+)*'
                     r'(const\s+)?([\w:]+)\s*([&*]*)\s*((?:\w+::)*)(\w+)\s*\(', flat.strip())
        if not m or m.group(3) in KEYWORDS or m.group(6) in KEYWORDS:
            return
        ret_text = head[:head.find(m.group(6) + '(')] if (m.group(6) + '(') in head else m.group(3)
        ret = base_type(ret_text)
        if ret is None:
            return
        if m.group(4):
            self.held.add(held_type(ret_text))
        else:
            self.by_value[(self.current_path, m.group(6))] = ret
        open_at = head.find(m.group(6) + '(')
        if open_at >= 0:
            close = match_close(head, open_at + len(m.group(6)))
            if close > 0:
                params = []
                for param in split_top(head[open_at + len(m.group(6)) + 1:close - 1]):
                    param = param.split('=')[0].strip()
                    param = re.sub(r'\s*\b\w+\s*$', '', param) if re.search(r'[\w>&*]\s+[&*]*\w+\s*$', param) else param
                    params.append(base_type(param) if param else None)
                self.params[m.group(6)].append(params)
        qual = m.group(5).rstrip(':').split('::')[-1] if m.group(5) else None
        owner = qual or (top['name'] if top and top['kind'] == 'class' else None)
        if owner:
            self.methods[owner][m.group(6)] = ret
        else:
            self.functions[m.group(6)].add(ret)
            self.file_functions[(self.current_path, m.group(6))] = ret
        # A free hook: a function that hands out a std::function by reference.
        if not owner and re.match(r'^\s*std::function\s*<', head) and re.search(r'>\s*&\s*\w+\s*\(\s*\)\s*$', head):
            key = ('(free hook)', m.group(6))
            if key not in self.members:
                self.members[key] = Member('(free hook)', m.group(6), None, 0, False)

    def class_statement(self, scope, stmt, code, pos, path, brace):
        if not stmt or re.match(r'^(using|typedef|friend|static_assert|template|enum)\b', stmt):
            return
        flat = drop_template_args(stmt)
        if not brace and '(' in flat.split('=')[0]:
            self.record_function(stmt, scope)
            return
        if brace and '(' in flat.split('=')[0]:
            return
        head = stmt.split('=')[0]
        is_function = re.match(r'^\s*((mutable|static|inline)\s+)*std::function\s*<', stmt)
        type_name = None
        if is_function:
            end = match_close(stmt, stmt.index('<'))
            rest = stmt[end:]
        else:
            m = re.match(r'^\s*((?:mutable|static|inline|constexpr|const)\s+)*((?:[\w:]+\s*(?:<[^;]*>)?)\s*[&*]*)\s*(\w.*)$',
                         head + ('=' + stmt.split('=', 1)[1] if '=' in stmt else ''), re.S)
            if not m:
                return
            type_name = m.group(2)
            rest = m.group(3)
            if held_type(type_name) in self.function_aliases:
                is_function = True
        for declarator in split_top(rest):
            d = re.match(r'\s*(\w+)\s*(\[[^\]]*\])?\s*(=\s*(.*)|\{(.*)\}|)\s*$', declarator, re.S)
            if not d:
                if brace:
                    d = re.match(r'\s*(\w+)\s*$', declarator)
                    if not d:
                        continue
                else:
                    continue
            name = d.group(1)
            if name in KEYWORDS:
                continue
            if not is_function:
                self.fields[scope['name']].setdefault(name, base_type(type_name) if type_name else None)
                if type_name:
                    self.held.add(held_type(type_name))
                continue
            self.fields[scope['name']].setdefault(name, 'function')
            if scope['access'] != 'public':
                continue
            init = ''
            if brace and declarator is rest.split(',')[-1] or (brace and len(split_top(rest)) == 1):
                close = match_close(code, pos)
                init = code[pos + 1:close - 1] if close > 0 else ''
            elif d.lastindex and d.lastindex >= 3:
                init = (d.group(4) or d.group(5) or '')
            default = bool(init.strip()) and init.strip() not in ('nullptr', '{}')
            line = code.count('\n', 0, pos) + 1
            key = (scope['name'], name)
            if GAME_CLASS.match(scope['name']):
                continue
            if key not in self.members:
                self.members[key] = Member(scope['name'], name, path, line, default)

    def derives_from_game_class(self, cls):
        seen, todo = set(), list(self.bases.get(cls, []))
        while todo:
            c = todo.pop()
            if c in seen:
                continue
            seen.add(c)
            if GAME_CLASS.match(c):
                return True
            todo.extend(self.bases.get(c, []))
        return False

    # --- assignments ---
    def owners_of(self, name):
        if self.field_owners is None:
            self.field_owners = collections.defaultdict(set)
            for cls, fields in self.fields.items():
                for field in fields:
                    self.field_owners[field].add(cls)
        return self.field_owners.get(name, set())

    def find_assignments(self, path):
        code = self.files[path]
        names = self.port_names
        pattern = re.compile(r'(\.|->|\bthis->|(?<![\w:.>])(?=\w))(\w+)\s*(=|\(|\{)(?!=)')
        hooks = self.hook_names
        for m in re.finditer(r'\b(\w+)\s*\(\s*\)\s*=(?!=)\s*([^;]*)', code):
            if m.group(1) in hooks and not self.clearing(m.group(2)):
                self.members[('(free hook)', m.group(1))].filled_at.append((path, code.count('\n', 0, m.start()) + 1))
        for m in pattern.finditer(code):
            name, op = m.group(2), m.group(3)
            if name not in names:
                continue
            after = code[m.end():m.end() + 200]
            if op == '=':
                value = after.split(';')[0]
                if self.clearing(value) or re.match(r'\s*(-?[\d.]+\w*|true|false|"|\')', value):
                    continue
            access = m.group(1)
            if access == '' and op != '=' and not re.search(r'[:,]\s*$', code[max(0, m.start() - 40):m.start()]):
                continue
            candidates = {cls for cls in self.owners_of(name) if (cls, name) in self.members}
            if not candidates:
                continue
            if access in ('.', '->'):
                if op != '=':
                    continue
                owner = self.receiver_type(path, m.start())
            elif access == 'this->':
                if op != '=':
                    continue
                owner = self.enclosing_class(path, m.start())
            else:
                owner = self.bare_assignment(path, m.start(), name, op)
                if owner is None:
                    continue
            owner = self.resolve_owner(owner, name)
            if owner in candidates:
                self.note(owner, name, path, code, m.start())
            elif owner is None and len(self.owners_of(name)) == 1:
                self.note(next(iter(candidates)), name, path, code, m.start())
            elif owner is None:
                self.unresolved.append((path, code.count('\n', 0, m.start()) + 1, name, sorted(candidates)))

    def find_braced_records(self, path):
        """Positional braces that make a port struct: `S x{a, b}`, `S xs[] = {{a}, {b}}`,
        `return {a, b};` from a function that returns S, `Register(k, {a, b})` to a parameter of
        type S. The first n fields get the n values."""
        code = self.files[path]
        owners = self.owners
        for m in self.record_pattern.finditer(code):
            head_start = max(code.rfind(c, 0, m.start()) for c in ';{}') + 1
            if re.match(r'\s*(template\s*<.*>\s*)?(struct|class|union)\b', code[head_start:m.start()], re.S):
                continue  # the struct's own definition, or a base
            if m.group(1) in owners:
                brace = m.end() - 1
                if m.group(2):
                    close = match_close(code, brace)
                    for inner in split_top(code[brace + 1:close - 1]):
                        inner = inner.strip()
                        if inner.startswith('{'):
                            self.fill_positional(m.group(1), inner[1:-1], path, code, brace)
                else:
                    self.fill_positional(m.group(1), code[brace + 1:match_close(code, brace) - 1], path, code, brace)
        for m in re.finditer(r'\breturn\s*\{', code):
            for start, end, kind, name, head in sorted(self.enclosing(path, m.start()), key=lambda sc: -sc[0]):
                if kind == 'function':
                    r = re.search(r'(\w+)\s*\(', drop_template_args(head))
                    ret = self.by_value.get((path, r.group(1))) if r else None
                    if ret in owners:
                        brace = m.end() - 1
                        self.fill_positional(ret, code[brace + 1:match_close(code, brace) - 1], path, code, brace)
                    break
        for m in self.taker_pattern.finditer(code):
            if m.group(1) not in self.takers:
                continue
            close = match_close(code, m.end() - 1)
            if close < 0:
                continue
            args = split_top(code[m.end():close - 1])
            for index, arg in enumerate(args):
                if not arg.strip().startswith('{'):
                    continue
                types = {p[index] for p in self.params[m.group(1)] if len(p) == len(args) and p[index] in owners}
                if len(types) == 1:
                    inner = arg.strip()
                    self.fill_positional(next(iter(types)), inner[1:-1], path, code, m.start())

    def find_hook_defaults(self, path):
        """A free hook whose static std::function starts with a value has that default."""
        code = self.files[path]
        for name in self.hook_names:
            for m in re.finditer(r'>\s*&\s*' + name + r'\s*\(\s*\)\s*\{', code):
                body = code[m.end():match_close(code, m.end() - 1)]
                if re.search(r'\bstatic\s+std::function\s*<.*?>\s*\w+\s*(=\s*(?!nullptr\s*;)[^;\s]|\{\s*[^}\s])', body, re.S):
                    self.members[('(free hook)', name)].default = True

    def fill_positional(self, owner, inner, path, code, pos):
        if not inner.strip() or inner.strip().startswith('.'):
            return
        values = split_top(inner)
        for field, value in zip(self.fields.get(owner, {}), values):
            if (owner, field) in self.members and not self.clearing(value):
                self.note(owner, field, path, code, pos)

    @staticmethod
    def clearing(value):
        return value.strip() in ('nullptr', '{}', '')

    def note(self, owner, name, path, code, pos):
        self.members[(owner, name)].filled_at.append((path, code.count('\n', 0, pos) + 1))

    def resolve_owner(self, owner, name):
        """The class in owner's bases (owner included) that declares the field; owner itself when
        none does (an assignment to some other class's field of the same name)."""
        if owner is None:
            return None
        seen, todo = set(), [owner]
        while todo:
            c = self.aliases.get(todo[0], todo[0])
            todo = todo[1:]
            if c in seen:
                continue
            seen.add(c)
            if name in self.fields.get(c, {}):
                return c
            todo.extend(self.bases.get(c, []))
        return owner

    def enclosing(self, path, pos):
        return [s for s in self.scopes[path] if s[0] < pos < s[1]]

    def enclosing_class(self, path, pos):
        for start, end, kind, name, head in sorted(self.enclosing(path, pos), key=lambda s: -s[0]):
            if kind == 'class':
                return name
            if kind == 'function':
                q = re.search(r'(\w+)::~?\w+\s*\(', head)
                if q:
                    return q.group(1)
        return None

    def bare_assignment(self, path, pos, name, op):
        """`name = x` inside the class's own code, or `name(x)` in a constructor's list."""
        code = self.files[path]
        before = code[max(0, pos - 80):pos]
        if re.search(r'[\w>&*]\s*$', before) and not re.search(r'(\breturn|[;{}(,:])\s*$', before):
            return None  # a declaration
        cls = self.enclosing_class(path, pos)
        if op == '=':
            return cls if cls and (cls, name) in self.members else None
        # `Class::Class(...) : name(x)` — the constructor's list sits in a function head.
        for start, end, kind, sname, head in self.scopes[path]:
            if kind == 'function' and start > pos and code[pos:start].count(';') == 0 and \
                    re.search(r'(\w+)::\1\s*\(', head):
                return re.search(r'(\w+)::\1\s*\(', head).group(1)
        return None

    # The receiver of `.name` / `->name`: a chain of names, calls and indices read backwards.
    def receiver_type(self, path, pos, code=None, at=None):
        """`code` (the file by default) is read backwards from pos; names are looked up as seen
        from `at` in the file (pos by default)."""
        at = pos if at is None else at
        code = self.files[path] if code is None else code
        parts = []
        i = pos
        while True:
            j = i
            while j > 0 and code[j - 1] in ' \t\n':
                j -= 1
            if j > 0 and code[j - 1] in ')]':
                depth = 0
                k = j - 1
                while k >= 0:
                    if code[k] in ')]':
                        depth += 1
                    elif code[k] in '([':
                        depth -= 1
                        if depth == 0:
                            break
                    k -= 1
                suffix = code[k]
                m = re.search(r'([\w:]+)\s*(<[^;{}()]*>)?\s*$', code[:k])
                if suffix == '(' and not m:
                    inner = code[k + 1:j - 1].strip()  # `(*p)` or `(x)`
                    parts.append(('paren', inner))
                    i = k
                else:
                    parts.append(('call' if suffix == '(' else 'index', m.group(0).strip() if m else ''))
                    i = k - (len(m.group(0)) if m else 0)
            else:
                m = re.search(r'([\w:]+)\s*$', code[:j])
                if not m:
                    return None
                parts.append(('name', m.group(1)))
                i = j - len(m.group(0))
            k = i
            while k > 0 and code[k - 1] in ' \t\n':
                k -= 1
            if code[k - 1:k] == '.' and code[k - 2:k - 1] != '.':
                i = k - 1
            elif code[k - 2:k] == '->':
                i = k - 2
            else:
                break
        parts.reverse()
        return self.chain_type(path, at, parts)

    def chain_type(self, path, pos, parts):
        current = None
        for index, (kind, text) in enumerate(parts):
            if kind == 'paren':
                inner = text.lstrip('*& ')
                current = self.expression_type(path, pos, inner)
                continue
            targs = re.search(r'<(.*)>\s*$', text, re.S)
            text = re.sub(r'\s*<.*>\s*$', '', text, flags=re.S)
            last = text.split('::')[-1] if text else ''
            if kind == 'call' and targs and (last in MAKERS or self.call_type(None, last, path, pos) in (None, 'T')):
                # `std::make_unique<Foo>()`, `static_cast<Foo&>(x)`, `NewChild<Foo>()`.
                current = base_type(targs.group(1))
            elif index == 0:
                if kind == 'name':
                    current = 'this' if text == 'this' else self.variable_type(path, pos, text)
                    if current == 'this':
                        current = self.enclosing_class(path, pos)
                elif kind == 'call':
                    qual = text.split('::')[-2] if '::' in text else None
                    current = self.call_type(qual, last, path, pos)
                elif kind == 'index':
                    current = self.variable_type(path, pos, text)
            else:
                if current is None:
                    return None
                if kind == 'call':
                    current = self.member_lookup(self.methods, current, last)
                else:
                    current = self.member_lookup(self.fields, current, last)
            if current is None:
                return None
            current = self.aliases.get(current, current)
        return current

    def member_lookup(self, table, cls, name):
        seen = set()
        todo = [cls]
        while todo:
            c = todo.pop()
            c = self.aliases.get(c, c)
            if c in seen:
                continue
            seen.add(c)
            if name in table.get(c, {}):
                return table[c][name]
            todo.extend(self.bases.get(c, []))
        return None

    def call_type(self, qual, name, path, pos):
        if qual and name in self.methods.get(qual, {}):
            return self.methods[qual][name]
        cls = self.enclosing_class(path, pos)
        if cls:
            t = self.member_lookup(self.methods, cls, name)
            if t:
                return t
        if (path, name) in self.file_functions:
            return self.file_functions[(path, name)]
        types = self.functions.get(name, set())
        if len(types) == 1:
            return next(iter(types))
        owners = {t for c, ms in self.methods.items() for n, t in ms.items() if n == name}
        return next(iter(owners)) if len(owners) == 1 else None

    def expression_type(self, path, pos, text):
        text = text.strip()
        if re.match(r'^[\w:]+$', text):
            return self.variable_type(path, pos, text)
        # A chain written out: re-read it from its end.
        return self.receiver_type(path, len(text), code=text + '.x', at=pos)

    DECLARED = re.compile(r'([\w:]+(?:\s*<[^;{}]*>)?)\s*(?:const\s*)?([&*]*)\s*(?:const\s+)?$')

    def variable_type(self, path, pos, name):
        code = self.files[path]
        decl = None
        for occ in re.finditer(r'\b' + re.escape(name) + r'\b\s*(=|;|\{|\(|,|\)|\[|:)', code[:pos]):
            if occ.start() > 0 and code[occ.start() - 1] in '.>':
                continue
            m = self.DECLARED.search(code[max(0, occ.start() - 160):occ.start()])
            if not m:
                continue
            t = m.group(1)
            if t.split('::')[-1] in KEYWORDS - {'auto'} or not re.match(r'[A-Za-z_]', t):
                continue
            decl = (t, occ)
        if decl:
            t, occ = decl
            if t == 'auto' or t.endswith('::auto'):
                if occ.group(1) != '=':
                    return None
                rhs = code[occ.end():].split(';')[0]
                inner = rhs.strip().lstrip('*&').strip()
                return self.expression_type(path, occ.start(), inner) if inner else None
            return base_type(t)
        cls = self.enclosing_class(path, pos)
        if cls:
            t = self.member_lookup(self.fields, cls, name)
            if t:
                return t
        owners = {f[name] for f in self.fields.values() if name in f}
        return next(iter(owners)) if len(owners) == 1 else None


def read_page(root):
    """The list's rows: (owner, member) -> owner tag or reason."""
    rows = {}
    path = os.path.join(root, PAGE)
    if not os.path.exists(path):
        return rows, [f'{PAGE} is missing']
    problems = []
    with open(path, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            cells = [c.strip() for c in line.strip().strip('|').split('|')] if line.startswith('|') else []
            if len(cells) < 3 or not cells[0].startswith('`'):
                continue
            owner, member, why = cells[0].strip('`'), cells[1].strip('`'), cells[2]
            if not why:
                problems.append(f'{PAGE}:{number}: {owner}.{member} has no owner or reason')
            if (owner, member) in rows:
                problems.append(f'{PAGE}:{number}: {owner}.{member} is listed twice')
            rows[(owner, member)] = why
    return rows, problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--root', default=os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
    parser.add_argument('--report', action='store_true')
    parser.add_argument('--unlisted', action='store_true')
    args = parser.parse_args()
    census = Census(args.root)
    rows, problems = read_page(args.root)
    unfilled = [m for m in census.members.values() if not m.default and not m.filled_at]
    if args.report:
        for m in census.members.values():
            state = 'default' if m.default else (f'set at {m.filled_at[0][0]}:{m.filled_at[0][1]}'
                                                 if m.filled_at else 'UNSET')
            print(f'{m.owner}.{m.name}\t{state}')
    if args.unlisted:
        for m in unfilled:
            if (m.owner, m.name) not in rows:
                print(f'| `{m.owner}` | `{m.name}` | |')
        return 0
    for path, line, name, candidates in census.unresolved:
        problems.append(f'{path}:{line}: cannot tell whose `{name}` this sets ({", ".join(candidates)}); '
                        'name the receiver\'s type in a declaration in view')
    for m in unfilled:
        if (m.owner, m.name) not in rows:
            problems.append(f'{m.path}:{m.line}: {m.owner}.{m.name} is set nowhere in src/ and not listed in {PAGE}')
    for (owner, name) in rows:
        m = census.members.get((owner, name))
        if m is None:
            problems.append(f'{PAGE}: {owner}.{name} is listed but no such port exists')
        elif m.default or m.filled_at:
            where = f'{m.filled_at[0][0]}:{m.filled_at[0][1]}' if m.filled_at else 'its default'
            problems.append(f'{PAGE}: {owner}.{name} is listed as unset but is set ({where}); drop its row')
    tags = collections.Counter(rows.values())
    print(f'ports: {len(census.members)} members of '
          f'{len({m.owner for m in census.members.values()})} structs, '
          f'{len(census.members) - len(unfilled)} set, {len(unfilled)} unset and listed')
    if args.report:
        for tag, count in sorted(tags.items()):
            print(f'  {count:4}  {tag}')
    for p in problems:
        print(p, file=sys.stderr)
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
