// The order of entry names in resource archives: record i of an archive belongs to the i-th name
// in this order. The reader, the look-up and the fixture writer all sort with this one comparison.
#pragma once

#include <string_view>

namespace xv {

// A case-insensitive comparison in the manner of the Windows user-locale comparison that
// archives were sorted with:
//  - characters are compared one by one; a GBK pair (a byte 0x81..0xFE and the byte after it)
//    is one character, compared by its two bytes as they are (so its second byte is never
//    folded as if it were a letter);
//  - symbols come first, in the order  space ! " # $ % & ' ( ) * , - . / : ; ? @ [ \ ] ^ _ `
//    { | } ~ + < = >  (control bytes before them, by value); then the digits 0..9; then the
//    letters, a and A alike; then single bytes 0x80..0xFF by value; then GBK pairs by value;
//  - a name that is a prefix of another comes first.
// Returns a negative number, 0 (same name, case ignored) or a positive number.
int CompareArchiveNames(std::string_view a, std::string_view b);

struct ArchiveNameLess {
  bool operator()(std::string_view a, std::string_view b) const {
    return CompareArchiveNames(a, b) < 0;
  }
};

}  // namespace xv
