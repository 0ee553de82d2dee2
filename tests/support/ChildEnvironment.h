#pragma once
// The environment a test hands to a program it starts: this process's, less the variables named, plus the
// ones given. A name ending in '*' names every variable that starts with what comes before it ("GTEST_*").
// It owns the strings; Get() is the null-ended array execve takes, made before any fork.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

class ChildEnvironment {
public:
    ChildEnvironment(std::initializer_list<std::string_view> dropped, std::vector<std::string> added) {
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string_view variable(*entry);
            if (!Names(variable, dropped))
                mVariables.emplace_back(variable);
        }
        mVariables.insert(mVariables.end(), added.begin(), added.end());
        for (std::string& variable : mVariables)
            mPointers.push_back(variable.data());
        mPointers.push_back(nullptr);
    }
    // The array points into the strings held here.
    ChildEnvironment(const ChildEnvironment&) = delete;
    ChildEnvironment& operator=(const ChildEnvironment&) = delete;

    char** Get() { return mPointers.data(); }

private:
    static bool Names(std::string_view variable, std::initializer_list<std::string_view> names) {
        const std::string_view variableName = variable.substr(0, variable.find('='));
        for (std::string_view name : names) {
            if (name.ends_with('*') ? variableName.starts_with(name.substr(0, name.size() - 1)) : variableName == name)
                return true;
        }
        return false;
    }

    std::vector<std::string> mVariables;
    std::vector<char*> mPointers;
};
