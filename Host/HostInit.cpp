#include "HostInit.h"

#include "HostApp.h"

#include <filesystem>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* const WindowDocument = R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- One window of the login screen: a panel with a greeting, above the module's own login
     window. Add windows here, or more documents beside this one; docs/authoring.md lists the
     elements. -->
<QxUI xmlns="urn:kwindow:interface">
  <Window script="HostScript" state="LoginState" backTex="QxUI_Tz3.Dialog.system_back">
    <DefaultProperty name="HelloPanel">
      <Size><AbsoluteSize width="256" height="108"/></Size>
      <Position relativePoint="TopLeft" offsetX="384" offsetY="160"/>
    </DefaultProperty>
    <TextBox text="Hello from a new game folder" align="Center">
      <DefaultProperty name="Greeting">
        <Size><AbsoluteSize width="256" height="14"/></Size>
        <Position relativePoint="TopLeft" offsetY="47"/>
      </DefaultProperty>
    </TextBox>
  </Window>
</QxUI>
)";

const char* const ScenarioText = R"(# The scenario of a new game folder (docs/host-scenario.md lists the steps): a few frames of
# the login screen, a check that its window is shown, and a screenshot of it.
frametime 0.033
frames 3
expect window HelloPanel shown
screenshot hello
)";

// The sample game folder that comes with the host: installed beside it, else the source tree's.
fs::path FindSample()
{
    std::error_code ec;
    const std::vector<fs::path> candidates = {
        fs::path(InstalledSampleDir()),
#ifdef KWINDOW_SOURCE_SAMPLE_DIR
        fs::path(KWINDOW_SOURCE_SAMPLE_DIR),
#endif
        fs::path("Data") / "Sample",
    };
    for (const fs::path& c : candidates)
        if (fs::is_regular_file(c / "Interface" / "Schema.xsd", ec)) return c;
    return fs::path();
}

bool WriteText(const fs::path& path, const char* text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
    return bool(out.flush());
}

}  // namespace

int InitGameFolder(const std::string& dir, std::string& error)
{
    std::error_code ec;
    const fs::path root = fs::absolute(dir, ec);
    if (fs::exists(root, ec) && (!fs::is_directory(root, ec) || !fs::is_empty(root, ec))) {
        error = "--init: " + root.string() + " exists and is not an empty folder";
        return HOST_BadGameFolder;
    }
    const fs::path sample = FindSample();
    if (sample.empty()) {
        error = "--init: the sample game folder to copy the schema, font and options from is not found";
        return HOST_BadGameFolder;
    }
    for (const char* sub : {"System", "Interface", "Textures/Fonts"}) fs::create_directories(root / sub, ec);
    struct Copy {
        const char* from;
        const char* to;
    } const copies[] = {
        {"System/Option.ini", "System/Option.ini"},
        {"System/Default.gly", "System/Default.gly"},
        {"Textures/Fonts/Default.png", "Textures/Fonts/Default.png"},
        {"Interface/Schema.xsd", "Interface/Schema.xsd"},
    };
    for (const Copy& c : copies) {
        fs::copy_file(sample / c.from, root / c.to, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            error = "--init: " + (root / c.to).string() + " cannot be written: " + ec.message();
            return HOST_BadGameFolder;
        }
    }
    // The textures of the module's own windows and controls (the login window, edit boxes, list
    // headers, tooltips...), as the sample has them; the sample's own definitions' textures
    // (its "Sample..." packages) stay behind.
    for (fs::directory_iterator it(sample / "Textures", ec), end; !ec && it != end; it.increment(ec)) {
        const std::string package = it->path().filename().string();
        if (!it->is_directory() || package.rfind("Sample", 0) == 0 || package == "Fonts") continue;
        std::error_code copied;
        fs::copy(it->path(), root / "Textures" / package, fs::copy_options::recursive, copied);
        if (copied) {
            error = "--init: " + (root / "Textures" / package).string() + " cannot be written: " + copied.message();
            return HOST_BadGameFolder;
        }
    }
    if (!WriteText(root / "Interface" / "Hello.xml", WindowDocument) || !WriteText(root / "Sample.scenario", ScenarioText)) {
        error = "--init: the files of " + root.string() + " cannot be written";
        return HOST_BadGameFolder;
    }
    return HOST_Ok;
}
