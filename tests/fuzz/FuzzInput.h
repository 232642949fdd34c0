#pragma once

// What the harnesses share: taking an input apart into the arguments of a call, checking a
// property, and a folder for the files that a harness hands to code that reads files.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <string_view>

namespace fuzz {

// Takes numbers and short texts from the front of an input; what is left is the rest. An input
// that runs out gives zeros and empty texts.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : bytes_(data, size) {}

    bool Empty() const { return bytes_.empty(); }

    std::uint8_t TakeByte()
    {
        if (bytes_.empty()) {
            return 0;
        }
        const std::uint8_t byte = bytes_.front();
        bytes_ = bytes_.subspan(1);
        return byte;
    }
    std::uint16_t TakeU16()
    {
        const std::uint8_t low = TakeByte();
        return static_cast<std::uint16_t>(low | TakeByte() << 8);
    }
    // A length byte (below limit), then that many bytes.
    std::string TakeText(std::size_t limit)
    {
        const std::size_t length = std::min<std::size_t>(TakeByte() % limit, bytes_.size());
        std::string text(reinterpret_cast<const char*>(bytes_.data()), length);
        bytes_ = bytes_.subspan(length);
        return text;
    }
    // A length byte (below limit), then that many 16-bit units.
    std::u16string TakeUnits(std::size_t limit)
    {
        const std::size_t length = TakeByte() % limit;
        std::u16string units;
        for (std::size_t i = 0; i < length && !bytes_.empty(); ++i) {
            units.push_back(static_cast<char16_t>(TakeU16()));
        }
        return units;
    }
    std::span<const std::uint8_t> Rest() const { return bytes_; }
    std::string_view RestAsText() const
    {
        return {reinterpret_cast<const char*>(bytes_.data()), bytes_.size()};
    }

private:
    std::span<const std::uint8_t> bytes_;
};

// A broken property ends the run as a crash, so that libFuzzer keeps the input.
inline void Require(bool holds, const char* property)
{
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", property);
        std::abort();
    }
}

// A folder of the process's own under the temporary folder, removed at the end.
class ScratchFolder {
public:
    ScratchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "dravik-fuzz-XXXXXX").string();
        Require(::mkdtemp(pattern.data()) != nullptr, "a scratch folder can be made");
        path_ = pattern + "/";
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The folder, ending in "/".
    const std::string& Path() const { return path_; }

    std::string Write(const std::string& name, std::span<const std::uint8_t> bytes) const
    {
        const std::string file = path_ + name;
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return file;
    }

private:
    std::string path_;
};

} // namespace fuzz
