/// One environment variable, changed for as long as this lives and then put back as it was, set or unset. The
/// environment is the whole process's, so a test that changes it must not leave it to the tests after it.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace fc {

class EnvironmentVariable {
public:
    explicit EnvironmentVariable(const char* name) : name(name) {
        if (const char* value = std::getenv(name)) before = value;
    }
    EnvironmentVariable(const char* name, const char* value) : EnvironmentVariable(name) { Set(value); }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    ~EnvironmentVariable() {
        if (before) {
            Set(before->c_str());
        } else {
            Unset();
        }
    }

    void Set(const char* value) const { setenv(name.c_str(), value, 1); }
    void Unset() const { unsetenv(name.c_str()); }

private:
    std::string name;
    std::optional<std::string> before;
};

}  // namespace fc
