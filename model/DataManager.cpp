#include "model/DataManager.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

DataManager::DataManager() = default;

DataManager::~DataManager()
{
    if (Instance == this) Instance = nullptr;
}

bool DataManager::PathExists(const std::string& path) { return std::filesystem::exists(path); }

std::vector<uint8_t> DataManager::ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("Could not open " + path);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
