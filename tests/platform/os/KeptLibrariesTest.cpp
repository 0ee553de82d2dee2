// In a program whose exit runs the leak check, a library closed stays loaded: the check names a leaked
// block's frames by the libraries still mapped, and scripts/lsan.supp matches system libraries by those names
// (cmake/KeepLibrariesLoaded.c).
#include <gtest/gtest.h>

#include <dlfcn.h>

// Defined only where LeakSanitizer is linked in.
extern "C" int __lsan_do_recoverable_leak_check() __attribute__((weak));

namespace {

// One of the C library's own that no program of the project loads.
constexpr const char* kUnusedLibrary = "libanl.so.1";

bool IsLoaded(const char* library) {
    void* handle = dlopen(library, RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);  // NOLOAD counted one more opening
    return handle != nullptr;
}

TEST(KeptLibrariesTest, ALibraryClosedStaysLoadedWhereLeaksAreChecked) {
    if (!__lsan_do_recoverable_leak_check)
        GTEST_SKIP() << "no leak check in this program";
    if (IsLoaded(kUnusedLibrary))
        GTEST_SKIP() << kUnusedLibrary << " was loaded already (an earlier run in this process)";
    void* handle = dlopen(kUnusedLibrary, RTLD_NOW);
    ASSERT_NE(handle, nullptr) << dlerror();
    EXPECT_EQ(dlclose(handle), 0);
    EXPECT_TRUE(IsLoaded(kUnusedLibrary)) << "unloaded: a leak in its frames would be \"<unknown module>\"";
}

}  // namespace
