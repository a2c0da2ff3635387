#include "tests/support/ElfImage.h"

#include <bit>

namespace {

static_assert(std::endian::native == std::endian::little, "images are written by copying structs");

template <typename Struct>
void Append(std::vector<std::uint8_t>& image, const Struct& value) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&value);
    image.insert(image.end(), bytes, bytes + sizeof value);
}

void PadTo(std::vector<std::uint8_t>& image, std::size_t alignment) {
    image.resize((image.size() + alignment - 1) / alignment * alignment, 0);
}

struct Placed {
    std::uint32_t name = 0;
    std::uint32_t type = 0;
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
};

template <typename Ehdr, typename Shdr>
std::vector<std::uint8_t> Build(unsigned char elfClass, std::uint16_t machine,
                                const std::vector<ElfSection>& sections) {
    std::vector<std::uint8_t> image(sizeof(Ehdr), 0);
    std::string names(1, '\0');
    std::vector<Placed> placed;
    for (const ElfSection& section : sections) {
        PadTo(image, 4);
        placed.push_back({static_cast<std::uint32_t>(names.size()), section.type, image.size(),
                          section.contents.size()});
        names += section.name + '\0';
        if (section.type != SHT_NOBITS) {
            image.insert(image.end(), section.contents.begin(), section.contents.end());
        }
    }
    placed.push_back({static_cast<std::uint32_t>(names.size()), SHT_STRTAB, image.size(), 0});
    names += std::string(".shstrtab") + '\0';
    placed.back().size = names.size();
    image.insert(image.end(), names.begin(), names.end());

    PadTo(image, 8);
    Ehdr header{};
    std::memcpy(header.e_ident, ELFMAG, SELFMAG);
    header.e_ident[EI_CLASS] = elfClass;
    header.e_ident[EI_DATA] = ELFDATA2LSB;
    header.e_ident[EI_VERSION] = EV_CURRENT;
    header.e_type = ET_REL;
    header.e_machine = machine;
    header.e_version = EV_CURRENT;
    header.e_shoff = image.size();
    header.e_ehsize = sizeof(Ehdr);
    header.e_shentsize = sizeof(Shdr);
    header.e_shnum = static_cast<std::uint16_t>(placed.size() + 1);
    header.e_shstrndx = static_cast<std::uint16_t>(placed.size());
    std::memcpy(image.data(), &header, sizeof header);

    Append(image, Shdr{});
    for (const Placed& section : placed) {
        Shdr entry{};
        entry.sh_name = section.name;
        entry.sh_type = section.type;
        entry.sh_offset = section.offset;
        entry.sh_size = section.size;
        entry.sh_addralign = 1;
        Append(image, entry);
    }
    return image;
}

}  // namespace

std::vector<std::uint8_t> MakeElfImage(ElfClass elfClass, const std::vector<ElfSection>& sections) {
    return elfClass == ElfClass::Elf64
               ? Build<Elf64_Ehdr, Elf64_Shdr>(ELFCLASS64, EM_X86_64, sections)
               : Build<Elf32_Ehdr, Elf32_Shdr>(ELFCLASS32, EM_386, sections);
}

Elf64_Ehdr ReadHeader(const std::vector<std::uint8_t>& image) {
    Elf64_Ehdr header;
    std::memcpy(&header, image.data(), sizeof header);
    return header;
}
