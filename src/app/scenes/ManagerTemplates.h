#pragma once
// The persistent managers the start-up scene's GameManager creates at launch, as named
// templates built in C++, in the order they are created.

#include <string>
#include <vector>

namespace app {

// Registers the builders of every manager template with the running engine.
void RegisterManagerTemplates();
// Their names, in launch order.
const std::vector<std::string>& ManagerTemplateNames();

}  // namespace app
