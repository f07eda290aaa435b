/*
 * Tests ChooseSettingsPlace and PathInFolder. ChooseSettingsPlace picks the settings folder and
 * whether it is per-user from the platform, the program folder, its writability, whether it is an
 * installed location, and the per-user locations from the environment. PathInFolder joins a folder
 * and a file name with a single separator.
 */
#include "settings/settings_folder_rule.h"

#include <gtest/gtest.h>

namespace kelo {
namespace {

// Baseline Linux inputs with no XDG_CONFIG_HOME; callers vary writability and override fields.
SettingsPlaceInputs Linux(bool writable) {
    SettingsPlaceInputs in;
    in.programFolder = "/opt/kelo";
    in.programFolderWritable = writable;
    in.home = "/home/ayu";
    return in;
}

// A writable program folder that is not an installed location holds the settings itself, not per
// user.
TEST(SettingsPlace, WritableProgramFolderIsThePortablePlace) {
    const SettingsPlace place = ChooseSettingsPlace(Linux(true));
    EXPECT_EQ(place.folder, "/opt/kelo");
    EXPECT_FALSE(place.perUser);
}

// An absolute XDG_CONFIG_HOME is used without its trailing slash, and a relative one is ignored in
// favour of HOME/.config. With neither, the program folder is used and perUser is false.
TEST(SettingsPlace, LinuxPerUserFolderFollowsXdgConfigHomeElseHome) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* folder;
        bool perUser;
    };
    const Case cases[] = {
        {"", "/home/ayu", "/home/ayu/.config/kelo", true},
        {"/srv/conf", "/home/ayu", "/srv/conf/kelo", true},
        {"/srv/conf/", "/home/ayu", "/srv/conf/kelo", true},
        {"conf", "/home/ayu", "/home/ayu/.config/kelo", true},  // relative: ignored
        {"", "/", "/.config/kelo", true},
        {"", "", "/opt/kelo", false},  // no per-user folder at all
        {"/srv/conf", "", "/srv/conf/kelo", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("XDG_CONFIG_HOME=") + c.xdg + " HOME=" + c.home);
        SettingsPlaceInputs in = Linux(false);
        in.xdgConfigHome = c.xdg;
        in.home = c.home;
        const SettingsPlace place = ChooseSettingsPlace(in);
        EXPECT_EQ(place.folder, c.folder);
        EXPECT_EQ(place.perUser, c.perUser);
    }
}

// Being an installed location outweighs being writable, so the per-user folder is chosen.
TEST(SettingsPlace, InstalledProgramFolderIsNeverThePlaceEvenWhenWritable) {
    SettingsPlaceInputs in = Linux(true);
    in.programFolder = "/usr/bin";
    in.installedProgramFolder = true;
    in.home = "/root";
    EXPECT_EQ(ChooseSettingsPlace(in).folder, "/root/.config/kelo");
}

// On Windows, HOME is ignored and APPDATA\Kelo is used. Without APPDATA it falls back to the
// program folder, and a writable program folder wins even when APPDATA is set.
TEST(SettingsPlace, WindowsUsesAppDataKelo) {
    SettingsPlaceInputs in;
    in.windows = true;
    in.programFolder = "C:\\Program Files\\Kelo";
    in.appData = "C:\\Users\\ayu\\AppData\\Roaming";
    in.home = "/home/ignored";
    const SettingsPlace place = ChooseSettingsPlace(in);
    EXPECT_EQ(place.folder, "C:\\Users\\ayu\\AppData\\Roaming\\Kelo");
    EXPECT_TRUE(place.perUser);

    in.appData.clear();
    EXPECT_EQ(ChooseSettingsPlace(in).folder, "C:\\Program Files\\Kelo");
    in.programFolderWritable = true;
    in.appData = "C:\\Users\\ayu\\AppData\\Roaming";
    EXPECT_EQ(ChooseSettingsPlace(in).folder, "C:\\Program Files\\Kelo");
}

// An existing trailing '\' or '/' is reused, otherwise '\' is added on Windows and '/' elsewhere.
// An empty folder gives the bare file name.
TEST(SettingsPlace, PathInFolderPutsOneSeparator) {
    EXPECT_EQ(PathInFolder("C:\\", kSettingsFileName, true), "C:\\kelo.ini");
    EXPECT_EQ(PathInFolder("C:\\Tools", kSettingsFileName, true), "C:\\Tools\\kelo.ini");
    EXPECT_EQ(PathInFolder("C:/Tools/", kSettingsFileName, true), "C:/Tools/kelo.ini");
    EXPECT_EQ(PathInFolder("/", kSettingsFileName, false), "/kelo.ini");
    EXPECT_EQ(PathInFolder("/opt/kelo", kSettingsFileName, false), "/opt/kelo/kelo.ini");
    EXPECT_EQ(PathInFolder("", kSettingsFileName, false), "kelo.ini");
}

}  // namespace
}  // namespace kelo
