#pragma once

// Qt ends the program with an abort and a core dump when its platform cannot
// start: a DISPLAY with no server behind it, or a -platform that names no
// plugin. While a PlatformStart lives (around the application object's
// construction) that abort becomes one line on stderr, "cannot open the
// display :85" (with " nor the Wayland display wayland-0" where Qt tried
// WAYLAND_DISPLAY first) or "no such platform: nosuch", and exit status 1.
// Qt's own notes of the attempt are kept off stderr meanwhile.
class PlatformStart {
  public:
    // `argc` and `argv` as the program got them: -platform and -display are
    // read from them, else from QT_QPA_PLATFORM and DISPLAY.
    PlatformStart(int argc, char** argv);
    ~PlatformStart();
    PlatformStart(const PlatformStart&) = delete;
    PlatformStart& operator=(const PlatformStart&) = delete;
};
