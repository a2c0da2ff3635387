#pragma once

// The store's file format, the Windows registry export format, read from and written to a buffer:
//
//   Windows Registry Editor Version 5.00
//
//   [HKEY_CURRENT_USER\Software\Quenlar\Tesmo\Score]
//   "Count"=dword:00000002
//   "Name0"="Ann"
//   "Name1"=hex(1):41,00,42
//
// Unlike a file exported on Windows, the text is UTF-8 and hex(1) (REG_SZ), hex(2)
// (REG_EXPAND_SZ) and hex(7) (REG_MULTI_SZ) data are the value's raw 8-bit bytes, not UTF-16, so
// that every value keeps exactly the bytes it was written with.
//
// The reader is strict about structure (a header, sections, value lines, nothing else) and
// tolerant of what a hand edit plausibly adds: a UTF-8 byte order mark, CRLF line ends, comments
// (lines starting with ';'), blank lines, blanks around '=', either letter case in keywords, hex
// digits and the root key's name, dword data of fewer than 8 digits, hex lists continued over
// lines with a trailing backslash, "[-KEY]" key deletions and "name"=- value deletions. In quoted
// text only \\ and \" are escapes; any other backslash stands for itself.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry/Registry.h"

// ASCII letters only, as names in the store are compared.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// A byte below 0x20 or 0x7f: what no key or value name may hold, as it could break its line.
bool HasControlCharacter(std::string_view text);

// Valid UTF-8 without control characters (C0 or C1): text that the quoted form in the file holds.
bool IsPrintableText(std::string_view text);

// Orders full key paths component by component, ignoring case, so that a key's subkeys follow it
// directly.
struct KeyPathLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

struct RegNamedValue {
    std::string name;
    RegValue value;
    bool operator==(const RegNamedValue&) const = default;
};

// The values of one key in the order they were first written; names are unique ignoring case.
struct RegKey {
    std::vector<RegNamedValue> values;

    const RegValue* Find(std::string_view name) const;
    // A value that exists keeps the case of its name.
    void Set(std::string_view name, RegValue value);
    void Remove(std::string_view name);
    bool operator==(const RegKey&) const = default;
};

// Every key of a store by full path with its root ("HKEY_CURRENT_USER\Software\Quenlar"). The
// parents of a key are always present too, and a key's path repeats its parent's path exactly.
class RegTree {
public:
    using KeyMap = std::map<std::string, RegKey, KeyPathLess>;

    const RegKey* Find(std::string_view path) const;
    // Creates the key and missing parents; the path's root must be one of the registry's roots
    // (see ValidKeyPath).
    RegKey& Create(std::string_view path);
    // Removes the key with all its subkeys.
    void Delete(std::string_view path);
    std::vector<std::string> SubkeyNames(std::string_view path) const;
    const KeyMap& Keys() const { return keys_; }

    bool operator==(const RegTree&) const = default;

private:
    KeyMap keys_;
};

// The path with its root spelled as the registry spells it, or nullopt when the root is not one
// of the five HKEY_ roots or a component is empty or holds a control character.
std::optional<std::string> ValidKeyPath(std::string_view path);

struct RegParseResult {
    std::optional<RegTree> tree;  // nullopt when the text cannot be parsed
    std::string error;            // then: "line N: what is wrong"
};

// An empty text, or one of blank and comment lines only, is an empty store.
RegParseResult ParseRegFile(std::string_view text);
// Text that ParseRegFile reads back as the same tree. Keys that have neither values nor the
// subkeys that imply them get a section of their own.
std::string FormatRegFile(const RegTree& tree);
