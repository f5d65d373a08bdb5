// For the test of kelvane.exe's message boxes: waits for the box whose title
// is the argument and prints the texts it shows, one per line; status 1 when
// no such box comes within 30 seconds.
#include <windows.h>

#include <cstdio>

namespace {

BOOL CALLBACK printText(HWND child, LPARAM) {
    char kind[64];
    GetClassNameA(child, kind, sizeof kind);
    char text[4096];
    if (lstrcmpiA(kind, "Static") == 0 && GetWindowTextA(child, text, sizeof text) > 0) {
        std::printf("%s\n", text);
    }
    return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: message_box_text TITLE\n");
        return 2;
    }
    for (int wait = 0; wait < 300; ++wait) {
        // The window class of dialog boxes, message boxes among them.
        if (HWND box = FindWindowA("#32770", argv[1])) {
            EnumChildWindows(box, printText, 0);
            return 0;
        }
        Sleep(100);
    }
    return 1;
}
