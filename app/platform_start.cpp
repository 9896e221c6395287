#include "platform_start.h"

#include <unistd.h>

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "message_language.h"

namespace {

struct StartState {
    std::string platform;  // the plugin's name, without its options
    std::string display;
    // WAYLAND_DISPLAY, when Qt tries Wayland before the X display: no
    // platform was chosen.
    std::string waylandDisplay;
    bool pluginMissing = false;
    QtMessageHandler previous = nullptr;
};

StartState gStart;

// The value of Qt's option `name` (-name VALUE or --name VALUE); empty when
// it is not given.
std::string OptionValue(int argc, char** argv, const std::string& name) {
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "-" + name || argument == "--" + name) return argv[i + 1];
    }
    return {};
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// Said in the command line's language: the window, which speaks Japanese,
// never opened.
std::string WhatWentWrong() {
    const MessageLanguage language = CommandLineLanguage();
    if (gStart.pluginMissing) return SayIn(language, Message::NoSuchPlatform, {gStart.platform});
    if (gStart.platform == "xcb") {
        const std::string display = gStart.display.empty() ? "(none)" : gStart.display;
        if (gStart.waylandDisplay.empty()) {
            return SayIn(language, Message::CannotOpenDisplay, {display});
        }
        return SayIn(language, Message::CannotOpenEitherDisplay, {display, gStart.waylandDisplay});
    }
    return SayIn(language, Message::PlatformFailed, {gStart.platform});
}

void OnQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Qt may try other plugins first (Wayland's, where WAYLAND_DISPLAY is
    // set): only the platform's own plugin missing is "no such platform".
    const QString missing = QStringLiteral("Could not find the Qt platform plugin \"%1\"")
                                .arg(QString::fromStdString(gStart.platform));
    if (message.contains(missing)) gStart.pluginMissing = true;
    if (type != QtFatalMsg) return;
    const std::string line = "mototyou: " + WhatWentWrong() + "\n";
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    _exit(1);
}

}  // namespace

PlatformStart::PlatformStart(int argc, char** argv) {
    gStart.platform = OptionValue(argc, argv, "platform");
    if (gStart.platform.empty()) gStart.platform = Environment("QT_QPA_PLATFORM");
    gStart.waylandDisplay = gStart.platform.empty() ? Environment("WAYLAND_DISPLAY") : "";
    if (gStart.platform.empty()) gStart.platform = "xcb";
    gStart.platform = gStart.platform.substr(0, gStart.platform.find(':'));
    gStart.display = OptionValue(argc, argv, "display");
    if (gStart.display.empty()) gStart.display = Environment("DISPLAY");
    gStart.pluginMissing = false;
    gStart.previous = qInstallMessageHandler(OnQtMessage);
}

PlatformStart::~PlatformStart() { qInstallMessageHandler(gStart.previous); }
