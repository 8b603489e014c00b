/*
 * Builds readable type names in two passes: Dotted demangles the compiler's name and turns each
 * "::" into a dot, and WithoutNamespace cuts such a name down to its last part.
 */
#include "foundation/singleton/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string TypeName::Dotted(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so the owner must release it with
    // std::free.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : type.name();
    std::string dotted;
    dotted.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            dotted += '.';
            ++i;
        } else {
            dotted += name[i];
        }
    }
    return dotted;
}

std::string TypeName::WithoutNamespace(const std::string& dotted) {
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < dotted.size(); ++i) {
        char c = dotted[i];
        // Only dots at depth 0 move `start`: "A.Box<B.C>" gives start 2 and "Box<B.C>".
        if (c == '<' || c == '(') ++depth;
        if (c == '>' || c == ')') --depth;
        if (c == '.' && depth == 0) start = i + 1;
    }
    return dotted.substr(start);
}
