/// Placeholders in table paths. "{ROOT}" stands for the folder of the shipped data.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace fc {

class PathMapping {
public:
    static const PathMapping& GetInstance();

    std::string DecodePath(std::string_view path) const;
    /// Rewrites the path in place and tells whether it held a placeholder.
    bool DecodePath(std::string* path) const;

    /// Joins two paths, with "/" for every separator.
    static std::string PathCombine(std::string_view first, std::string_view second);

private:
    PathMapping();

    std::map<std::string, std::string> PathChache;
};

}  // namespace fc
