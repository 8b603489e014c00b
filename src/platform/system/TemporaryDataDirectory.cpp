/*
 * Makes a uniquely named directory under the system's temporary one and points DataDirectory at it
 * for the life of the object. The earlier override is taken before that and put back at the end,
 * so nested objects must be destroyed in reverse order.
 */
#include "platform/system/TemporaryDataDirectory.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>

#include "platform/system/DataDirectory.h"
#include "platform/system/Log.h"
#include "platform/system/Prefs.h"

namespace platform {

namespace fs = std::filesystem;

TemporaryDataDirectory::TemporaryDataDirectory() : previousOverride_(DataDirectory::Override()) {
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec) base = "/tmp";
    // mkdtemp writes the chosen letters over the six X's in place, so the string must be writable
    // and end in them.
    std::string pattern = (base / "towerkin-data-XXXXXX").string();
    if (mkdtemp(pattern.data())) {
        path_ = pattern;
    } else {
        Log::Error("[DataDirectory] Cannot make a temporary data directory under " + base.string());
        path_ = (base / "towerkin-data").string();
    }
    DataDirectory::SetOverride(path_);
    Prefs::Reload();
}

TemporaryDataDirectory::~TemporaryDataDirectory() {
    // Unsaved values belong to this directory; drop them rather than save them elsewhere.
    Prefs::Reload();
    DataDirectory::SetOverride(previousOverride_);
    std::error_code ec;
    fs::remove_all(path_, ec);
}

}  // namespace platform
