#pragma once

#include <string>

// The function-library plug-in's own additions to the plug-ins' common module.
namespace VireoFormulas::General {

// The name of the cache file of a server's function library, made from the address alone so
// that every user and dispatcher of that server shares one file: "http://" removed, "." removed,
// "/" and ":" turned into "_", ".fnc" appended, each step case-sensitive over the whole text
// ("http://host:81/a.b/c" gives "host_81_ab_c.fnc", "https://h/x" gives "https___h_x.fnc").
std::string MakeFunctionFileName(const std::string& pUrl);

// The path of that cache file in the functions folder: the folder, one "/" and the name.
std::string MakeFunctionFilePath(const std::string& pFolder, const std::string& pUrl);

}  // namespace VireoFormulas::General
