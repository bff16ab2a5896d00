// Shared test fixture: a fresh engine world in a few lines. Each later layer adds its part.
#pragma once

#include "Core.h"

#include <gtest/gtest.h>

#include <string>

// Captures GLog and GWarn. A warning, error or critical line that the test did not announce
// with ExpectLine fails the test when the capture ends.
class FTestLogCapture : public FOutputDevice {
public:
    FTestLogCapture();
    ~FTestLogCapture() override;
    void Serialize(const TCHAR* text, EName event) override;
    // Announces that a line containing text is expected (warning or not).
    void ExpectLine(const FString& text) { m_expected.push_back(text); }
    // Lines containing text so far.
    INT Count(const FString& text) const { return m_lines.Count(text); }
    const std::vector<FOutputDeviceCapture::Line>& Lines() const { return m_lines.Lines; }
    void Clear() { m_lines.Clear(); }
    // Checks the unexpected-line rule now (the destructor does it as well).
    void Verify();

private:
    FOutputDeviceCapture m_lines;
    std::vector<FString> m_expected;
    bool m_verified = false;
};

// Base fixture of every test area: a temporary game folder and a capturing log.
class KWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Writes a file under the game folder (path relative to it, '/' separated); makes folders.
    void WriteGameFile(const std::string& relPath, const std::string& bytes);
    std::string ReadGameFile(const std::string& relPath) const;
    std::string GameDir() const { return m_gameDir; }

    FTestLogCapture* Log = nullptr;

private:
    std::string m_gameDir;
};
