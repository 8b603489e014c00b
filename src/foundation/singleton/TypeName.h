#pragma once
// The dotted full name of a C++ type, as the singleton log lines and asset paths use it:
// "Vesko.Engine.PoolManager" for Vesko::Engine::PoolManager, "GameManager" for a class of the
// global namespace. The short name drops the namespaces: "PoolManager".

#include <string>
#include <typeinfo>

class TypeName {
public:
    template <class T>
    static const std::string& Of() {
        static const std::string name = Dotted(typeid(T));
        return name;
    }
    template <class T>
    static const std::string& ShortOf() {
        static const std::string name = WithoutNamespace(Of<T>());
        return name;
    }

    static std::string Dotted(const std::type_info& type);
    // "A.B.Shop" -> "Shop"; dots inside template arguments are kept.
    static std::string WithoutNamespace(const std::string& dotted);
};
