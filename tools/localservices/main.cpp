// localservices: the game's outside services on 127.0.0.1, for playing and testing offline.
//   localservices [--port N] [--country CODE] [--country-name NAME] [--remote-config FILE]
//                 [--delay SECONDS] [--garbage] [--fail-geolocation] [--pad BYTES]
// Then run the game with --config assets/config/local-services.json. Ctrl+C stops it.

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "LocalServices.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/Json.h"

namespace {

// Turns the command line into settings on one LocalServices object, starts it, then idles until a
// signal asks it to stop. Most options reach the object as they are read, while the port and
// country wait in locals until parsing is over, so everything is set before Start. The signal
// handler and the waiting loop share only this flag. The exit code is 0 after help or a normal
// stop, 2 for a bad command line and 1 when the port cannot be opened.
std::atomic<bool> stopRequested{false};

// Only sets the flag, because printing or shutting down is not allowed inside a signal handler;
// main does both once its loop sees the flag.
void RequestStop(int) {
    stopRequested = true;
}

const char* kUsage =
    "usage: localservices [--port N] [--country CODE] [--country-name NAME]\n"
    "                     [--remote-config FILE] [--delay SECONDS] [--garbage] "
    "[--fail-geolocation]\n"
    "                     [--pad BYTES]\n"
    "Serves tracking (records POSTs), geolocation (/json, /json/) and the remote configuration\n"
    "(/remote-config) on 127.0.0.1. --remote-config reads a JSON array of country "
    "configurations.\n"
    "--pad makes the geolocation and remote-configuration answers at least BYTES long.\n";

int Fail(const std::string& message) {
    std::fprintf(stderr, "localservices: %s\n%s", message.c_str(), kUsage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    localservices::LocalServices services;
    int port = localservices::LocalServices::DEFAULT_PORT;
    std::string country, countryName;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Moves `i` on to the value, so the next round does not read it as a flag. `flag` is a
        // reference to its element, not to `i`, and still names the option afterwards. Null when
        // the option comes last.
        auto value = [&]() -> const std::string* {
            return i + 1 < args.size() ? &args[++i] : nullptr;
        };
        if (flag == "--help" || flag == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (flag == "--garbage") {
            services.SetGarbageAnswers(true);
        } else if (flag == "--fail-geolocation") {
            services.SetGeolocationFails(true);
        } else if (flag == "--port" || flag == "--country" || flag == "--country-name" ||
                   flag == "--remote-config" || flag == "--delay" || flag == "--pad") {
            const std::string* v = value();
            if (!v) return Fail(flag + " needs a value");
            // std::stoi, std::stoll and std::stod throw on text that is no number or is out of
            // range; the catch below turns both into one message.
            try {
                if (flag == "--port") {
                    port = std::stoi(*v);
                    if (port < 1 || port > 65535) return Fail("--port must be 1 to 65535");
                } else if (flag == "--pad") {
                    long long bytes = std::stoll(*v);
                    // Checked while still signed: -1 cast to size_t would become a huge padding.
                    // The upper limit is 64 × 1,048,576 = 67,108,864 bytes.
                    if (bytes < 0 || bytes > (64ll << 20)) return Fail("--pad must be 0 to 64 MiB");
                    services.SetAnswerPadding(static_cast<size_t>(bytes));
                } else if (flag == "--delay") {
                    services.SetAnswerDelay(std::stod(*v));
                } else if (flag == "--country") {
                    country = *v;
                } else if (flag == "--country-name") {
                    countryName = *v;
                } else {
                    std::string error;
                    auto text = platform::AtomicFile::Read(*v, &error);
                    if (!text) return Fail("cannot read " + *v + ": " + error);
                    auto list = platform::Json::Parse(*text, *v, &error);
                    // The null test comes first, so is_array() is only asked of text that parsed.
                    if (!list || !list->is_array())
                        return Fail(*v + " is not a JSON array: " + error);
                    services.SetCountryConfigs(*list);
                }
            } catch (const std::exception&) {
                return Fail(flag + " takes a number, not " + *v);
            }
        } else {
            return Fail("unknown argument " + flag);
        }
    }
    // Applied after the loop so that --country and --country-name may come in either order. A name
    // without a code changes nothing.
    if (!country.empty()) services.SetCountry(country, countryName);

    services.SetRequestLog([](const std::string& line) {
        std::printf("%s\n", line.c_str());
        // Output to a pipe or file is buffered in blocks; flushing shows each request at once.
        std::fflush(stdout);
    });
    if (!services.Start(port)) {
        std::fprintf(stderr, "localservices: cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    std::printf("Local services on %s (Ctrl+C stops)\n", services.BaseUrl().c_str());
    std::fflush(stdout);
    // Checks the flag about ten times a second, so a stop can lag the signal by roughly 100 ms.
    while (!stopRequested)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    services.Stop();
    std::printf("Stopped\n");
    return 0;
}
