// The settings each control kind's definition element cannot stand without, beside its
// DefaultProperty, and a window holding one element of every kind this build makes, for the tests
// that go through every control kind.
#pragma once

#include <string>
#include <utility>

struct FControlKindElements {
    // The settings a kind's element cannot stand without, beside its DefaultProperty.
    static const char* RequiredAttributes(const std::string& element) {
        static const std::pair<const char*, const char*> required[] = {
            {"Button", " normalTex=\"Sample.Button.Plain\" pushedTex=\"Sample.Button.Plain_down\""},
            {"EffectButton", " Type=\"Quest\" NormalTex=\"S.E.n\" PushedTex=\"S.E.p\" HighlightTex=\"S.E.h\" "
                             "EffectTex1=\"S.E.g1\" EffectTex2=\"S.E.g2\""},
            {"CheckBox", " string=\"12\""},
            {"RadioButton", " sysstring=\"13\" isChecked=\"false\""},
            {"ListBox", " maxRow=\"20\""},
            {"TextListBox", " maxRow=\"20\" showRow=\"5\" lineGap=\"14\" isShowScroll=\"true\""},
            {"SliderCtrl", " iNumOfTick=\"3\" iCurrTick=\"0\" iThumbBtnWidth=\"8\" iThumbBtnHeight=\"8\" "
                           "strBackTexture=\"S.S.b\" strDisableBackTexture=\"S.S.d\" strThumbBtnNormalTexture=\"S.S.t\" "
                           "strThumbBtnDownTexture=\"S.S.u\""},
            {"FishViewportWindow", " texBack=\"S.F.b\" texClock=\"S.F.c\" texFishHPBar=\"S.F.h\" "
                                   "texFishHPBarBack=\"S.F.k\" texFishFakeHPBarWarning=\"S.F.w\" "
                                   "texFishingEffect=\"S.F.e\" texIconPumping=\"S.F.p\" texIconReeling=\"S.F.r\""},
        };
        for (const auto& r : required)
            if (element == r.first) return r.second;
        return "";
    }

    // One element of the kind, named "<host>Kind<element>", 40 x 20 at (x, y) in its window.
    static std::string OneElement(const std::string& host, const std::string& element, int x, int y) {
        return "    <" + element + RequiredAttributes(element) + "><DefaultProperty name=\"" + host + "Kind" + element +
               "\"><Size><AbsoluteSize width=\"40\" height=\"20\"/></Size><Position relativePoint=\"TopLeft\" "
               "offsetX=\"" + std::to_string(x) + "\" offsetY=\"" + std::to_string(y) + "\"/></DefaultProperty></" +
               element + ">\n";
    }

    // A window "<host>" of 200 x 100 at (x, y) holding the given elements.
    static std::string Window(const std::string& host, int x, int y, const std::string& controls) {
        return "  <Window>\n    <DefaultProperty name=\"" + host +
               "\"><Size><AbsoluteSize width=\"200\" height=\"100\"/></Size><Position relativePoint=\"TopLeft\" offsetX=\"" +
               std::to_string(x) + "\" offsetY=\"" + std::to_string(y) + "\"/></DefaultProperty>\n" + controls +
               "  </Window>\n";
    }

    // A window "<host>" of 200 x 100 at (x, y) whose children are one element of each built kind,
    // each at the given step from the last (so that they do not all stand on one spot).
    static std::string HostWindow(const std::string& host, int x = 0, int y = 0, int stepX = 0, int stepY = 0) {
        std::string controls;
        int n = 0;
#define CONTROL_KIND(Element, Record, Control, Handle, ByName) \
    controls += OneElement(host, #Element, n * stepX % 160, n * stepY % 80);  \
    ++n;
#include "ControlKinds.def"
#undef CONTROL_KIND
        return Window(host, x, y, controls);
    }
};
