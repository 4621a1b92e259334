#pragma once

#include <stdexcept>
#include <string>

namespace host {

// A failed file operation: what was tried on which path, and why.
class FileError : public std::runtime_error {
public:
    FileError(const std::string& action, std::string path, std::string cause)
        : std::runtime_error(action + " '" + path + "' failed: " + cause), m_path(std::move(path)), m_cause(std::move(cause)) {}

    const std::string& path() const { return m_path; }
    const std::string& cause() const { return m_cause; }

private:
    std::string m_path;
    std::string m_cause;
};

} // namespace host
