#pragma once

// Small hand-made ELF files for tests of the section search.

#include <elf.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

struct ElfSection {
    std::string name;
    std::vector<std::uint8_t> contents;
    std::uint32_t type = SHT_PROGBITS;
};

enum class ElfClass { Elf32, Elf64 };

// A little-endian relocatable file: the ELF header, the sections' contents, the section name table
// (named ".shstrtab", listed last), then the section header table with the null section first. So
// section i of the list is section header i + 1, and the file ends with the header table.
std::vector<std::uint8_t> MakeElfImage(ElfClass elfClass, const std::vector<ElfSection>& sections);

// Rewrites a structure of an ELF64 image in place.
template <typename Struct, typename Edit>
void EditAt(std::vector<std::uint8_t>& image, std::size_t offset, Edit edit) {
    Struct value;
    std::memcpy(&value, image.data() + offset, sizeof value);
    edit(value);
    std::memcpy(image.data() + offset, &value, sizeof value);
}

template <typename Edit>
void EditHeader(std::vector<std::uint8_t>& image, Edit edit) {
    EditAt<Elf64_Ehdr>(image, 0, edit);
}

Elf64_Ehdr ReadHeader(const std::vector<std::uint8_t>& image);

template <typename Edit>
void EditSectionHeader(std::vector<std::uint8_t>& image, std::size_t index, Edit edit) {
    const Elf64_Ehdr header = ReadHeader(image);
    EditAt<Elf64_Shdr>(image, header.e_shoff + index * sizeof(Elf64_Shdr), edit);
}
