/* Linked into every program of the AddressSanitizer tree (dw_keep_libraries_loaded in cmake/DwTargets.cmake).
 *
 * LeakSanitizer names a leaked block's frames by the libraries mapped at its exit check, and
 * scripts/lsan.supp matches the blocks a system library keeps by that name. A library unloaded before the
 * check (the GL driver that libEGL_mesa closes when SDL's video quits) leaves frames in "<unknown module>"
 * that no suppression can match. Here dlclose unloads nothing, so every library loaded stays mapped, and
 * named, until the process ends. The sanitizer runtime's own dlclose is a weak symbol: this definition takes
 * its place in the program and, being exported, in every library's calls too. */
#include <dlfcn.h>

int dlclose(void* handle) {
    (void)handle;
    return 0;
}
