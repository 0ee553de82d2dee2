#pragma once
// The full names of the named map objects (44 of them: the hero's default, the classmates, the teachers,
// the named school people and the animals), family and given name in Shift-JIS. The name plate shows the
// full name; mails sign with the given name. Constant data, safe from any thread.

#include <span>
#include <string>

struct CharacterName {
    int id;
    const char* family;
    const char* given;
};

class CharacterNames {
public:
    static std::span<const CharacterName> Table();
    // Null for an id without a name.
    static const CharacterName* Find(int id);
    // Family then given name; empty for an id without a name.
    static std::string Full(int id);
    static std::string Family(int id);
    static std::string Given(int id);
};
