/* vindor_stand_in.exe: a Windows program titled "Vindor " for the tests under
 * Wine. It copies record text as a Windows editor does and reads the clipboard
 * each time it is activated, as editors do to enable their paste command.
 *
 *   vindor_stand_in.exe RECORDS OUT [SLACK]
 *
 * RECORDS: UTF-8 text, put on the clipboard a second after the start (once
 * Wine's session has settled, as a user copies in an editor that is up) as
 * CF_UNICODETEXT and as
 * CF_TEXT in the ANSI code page (which must be 932). OUT: a folder; the program
 * appends its timeline to OUT\timeline.log ("<microseconds since 1970> <event>")
 * and keeps what it read at its n-th activation in OUT\read-n-unicode.txt and
 * OUT\read-n-ansi.txt (both UTF-8), and again one second later in
 * OUT\later-n-unicode.txt and OUT\later-n-ansi.txt. It ends, as a user's
 * program does, once a file OUT\quit exists. Each key pressed in its window is
 * noted as "key <virtual key code>". SLACK: so many zero characters
 * more in the CF_UNICODETEXT block than the text and its terminator need, as
 * an editor with a buffer of its own leaves them. */
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static wchar_t out_folder[MAX_PATH];
static FILE* timeline;
static int activations;
#define QUIT_TIMER 100000
#define COPY_TIMER 100001
static char records_path[MAX_PATH * 3];
static int slack;

static unsigned long long now_us(void) {
    FILETIME ft;
    GetSystemTimePreciseAsFileTime(&ft);
    unsigned long long t = ((unsigned long long)ft.dwHighDateTime << 32) | ft.dwLowDateTime;
    return (t - 116444736000000000ULL) / 10ULL;
}

static void note(const char* format, ...) {
    va_list args;
    fprintf(timeline, "%llu ", now_us());
    va_start(args, format);
    vfprintf(timeline, format, args);
    va_end(args);
    fputc('\n', timeline);
    fflush(timeline);
}

static void save_wide(const wchar_t* name, const wchar_t* text) {
    wchar_t path[MAX_PATH + 64];
    swprintf(path, MAX_PATH + 64, L"%ls\\%ls", out_folder, name);
    FILE* f = _wfopen(path, L"wb");
    if (!f) return;
    if (text) {
        int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, NULL, 0, NULL, NULL);
        char* bytes = malloc(n);
        WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes, n, NULL, NULL);
        fwrite(bytes, 1, n - 1, f);
        free(bytes);
    }
    fclose(f);
}

/* Reads both text formats and keeps them as <prefix>-n-unicode.txt and
 * <prefix>-n-ansi.txt; a missing format gives no file. */
static void read_clipboard(HWND window, const wchar_t* prefix, int n) {
    DWORD seq = GetClipboardSequenceNumber();
    int tries = 0;
    while (!OpenClipboard(window)) {
        if (++tries == 50) {
            note("%ls %d open-failed seq=%lu", prefix, n, seq);
            return;
        }
        Sleep(2);
    }
    HANDLE unicode = GetClipboardData(CF_UNICODETEXT);
    HANDLE ansi = GetClipboardData(CF_TEXT);
    wchar_t name[64];
    size_t unicode_chars = 0, ansi_bytes = 0;
    if (unicode) {
        const wchar_t* text = GlobalLock(unicode);
        unicode_chars = wcslen(text);
        swprintf(name, 64, L"%ls-%d-unicode.txt", prefix, n);
        save_wide(name, text);
        GlobalUnlock(unicode);
    }
    if (ansi) {
        const char* text = GlobalLock(ansi);
        ansi_bytes = strlen(text);
        int wide = MultiByteToWideChar(CP_ACP, 0, text, -1, NULL, 0);
        wchar_t* converted = malloc(wide * sizeof(wchar_t));
        MultiByteToWideChar(CP_ACP, 0, text, -1, converted, wide);
        swprintf(name, 64, L"%ls-%d-ansi.txt", prefix, n);
        save_wide(name, converted);
        free(converted);
        GlobalUnlock(ansi);
    }
    CloseClipboard();
    note("%ls %d seq=%lu tries=%d unicode=%zu ansi=%zu", prefix, n, seq, tries, unicode_chars,
         ansi_bytes);
}

static HGLOBAL global_copy(const void* data, size_t size) {
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    memcpy(GlobalLock(memory), data, size);
    GlobalUnlock(memory);
    return memory;
}

static int copy_records(HWND window, const char* path, int slack) {
    FILE* f = fopen(path, "rb");
    if (!f) return 0;
    static char utf8[1 << 20];
    size_t size = fread(utf8, 1, sizeof utf8 - 1, f);
    fclose(f);
    utf8[size] = 0;
    int wide = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8, -1, NULL, 0);
    if (wide == 0) return 0;
    wchar_t* text = calloc((size_t)(wide + slack), sizeof(wchar_t));
    MultiByteToWideChar(CP_UTF8, 0, utf8, -1, text, wide);
    BOOL lossy = FALSE;
    int ansi_size = WideCharToMultiByte(CP_ACP, 0, text, -1, NULL, 0, NULL, &lossy);
    char* ansi = malloc(ansi_size);
    WideCharToMultiByte(CP_ACP, 0, text, -1, ansi, ansi_size, NULL, NULL);
    int ok = !lossy && OpenClipboard(window) && EmptyClipboard() &&
             SetClipboardData(CF_UNICODETEXT,
                              global_copy(text, (size_t)(wide + slack) * sizeof(wchar_t))) &&
             SetClipboardData(CF_TEXT, global_copy(ansi, (size_t)ansi_size));
    CloseClipboard();
    free(text);
    free(ansi);
    note("copied ok=%d lossy=%d seq=%lu", ok, lossy, GetClipboardSequenceNumber());
    return ok;
}

static LRESULT CALLBACK window_proc(HWND window, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_ACTIVATE:
            if (LOWORD(w) != WA_INACTIVE) {
                ++activations;
                note("active %d", activations);
                read_clipboard(window, L"read", activations);
                SetTimer(window, (UINT_PTR)activations, 1000, NULL);
            } else {
                note("inactive");
            }
            break;
        case WM_TIMER:
            if (w == COPY_TIMER) {
                KillTimer(window, w);
                if (!copy_records(window, records_path, slack)) {
                    note("error: could not copy the records");
                    DestroyWindow(window);
                }
                return 0;
            }
            if (w == QUIT_TIMER) {
                wchar_t path[MAX_PATH + 64];
                swprintf(path, MAX_PATH + 64, L"%ls\\quit", out_folder);
                if (GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES) DestroyWindow(window);
                return 0;
            }
            KillTimer(window, w);
            read_clipboard(window, L"later", (int)w);
            return 0;
        case WM_KEYDOWN:
            /* Where the user's typing goes (a paste, say) after an activation. */
            note("key %u", (unsigned)w);
            break;
        case WM_CLIPBOARDUPDATE:
            note("update seq=%lu", GetClipboardSequenceNumber());
            return 0;
        case WM_DESTROY:
            note("end");
            PostQuitMessage(0);
            return 0;
    }
    return DefWindowProcW(window, message, w, l);
}

int wmain(int argc, wchar_t** argv) {
    if (argc != 3 && argc != 4) {
        fputs("usage: vindor_stand_in.exe RECORDS OUT [SLACK]\n", stderr);
        return 2;
    }
    wcsncpy(out_folder, argv[2], MAX_PATH - 1);
    wchar_t path[MAX_PATH + 64];
    swprintf(path, MAX_PATH + 64, L"%ls\\timeline.log", out_folder);
    timeline = _wfopen(path, L"ab");
    if (!timeline) return 1;
    note("start acp=%u", GetACP());
    if (GetACP() != 932) {
        note("error: the ANSI code page is not 932");
        return 1;
    }

    WNDCLASSW type = {0};
    type.lpfnWndProc = window_proc;
    type.hInstance = GetModuleHandleW(NULL);
    type.lpszClassName = L"VindorStandIn";
    type.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    RegisterClassW(&type);
    HWND window = CreateWindowW(L"VindorStandIn", L"Vindor ", WS_OVERLAPPEDWINDOW, 0, 0, 320, 200,
                                NULL, NULL, type.hInstance, NULL);
    AddClipboardFormatListener(window);

    WideCharToMultiByte(CP_UTF8, 0, argv[1], -1, records_path, sizeof records_path, NULL, NULL);
    slack = argc == 4 ? _wtoi(argv[3]) : 0;
    SetTimer(window, QUIT_TIMER, 50, NULL);
    ShowWindow(window, SW_SHOWNOACTIVATE);
    note("shown");
    SetTimer(window, COPY_TIMER, 1000, NULL);

    MSG message;
    while (GetMessageW(&message, NULL, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
