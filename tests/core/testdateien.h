// Files for the file tests: a fresh folder of its own, and whole files read and written.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace trevolin::test {

// A new empty folder below the temporary folder; its name starts with `praefix`.
inline std::filesystem::path NeuerTestordner(const std::string& praefix) {
    std::random_device zufall;
    const auto ordner =
        std::filesystem::temp_directory_path() / (praefix + std::to_string(zufall()) + std::to_string(zufall()));
    std::filesystem::create_directories(ordner);
    return ordner;
}

inline std::string Inhalt(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

inline void Schreiben(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f << bytes;
}

}  // namespace trevolin::test
