// A definition document of top-level windows in a grid, each 48 x 24 with ten real child
// controls (three text boxes, three buttons, two textures and two bars, drawn with the default
// textures), for the console benchmark and the paint tests. Window w is named "<prefix><w>" and
// its control c "<prefix><w>C<c>"; the windows stand in rows of the given number of columns.
#pragma once

#include <sstream>
#include <string>

struct FControlGridInterface {
    static constexpr int ControlsPerWindow = 10;

    static std::string Document(int windows, int columns, const std::string& prefix) {
        std::ostringstream doc;
        doc << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QxUI xmlns=\"urn:kwindow:interface\">\n";
        const auto property = [&](int w, int c, int width) {
            doc << "<DefaultProperty name=\"" << prefix << w << "C" << c << "\"><Size><AbsoluteSize width=\""
                << width << "\" height=\"10\"/></Size><Position relativePoint=\"TopLeft\" offsetX=\"" << c * 4
                << "\" offsetY=\"2\"/></DefaultProperty>";
        };
        for (int w = 0; w < windows; ++w) {
            doc << "<Window><DefaultProperty name=\"" << prefix << w
                << "\"><Size><AbsoluteSize width=\"48\" height=\"24\"/></Size>"
                << "<Position relativePoint=\"TopLeft\" offsetX=\"" << (w % columns) * 50 << "\" offsetY=\""
                << (w / columns) * 26 << "\"/></DefaultProperty>\n";
            for (int c = 0; c < ControlsPerWindow; ++c) {
                doc << "  ";
                switch (c % 4) {
                case 0:
                    doc << "<TextBox text=\"Label " << c << "\">";
                    property(w, c, 24);
                    doc << "</TextBox>\n";
                    break;
                case 1:
                    doc << "<Button normalTex=\"Default.GrayTexture\" pushedTex=\"Default.BlackTexture\" "
                           "highlightTex=\"Default.WhiteTexture\">";
                    property(w, c, 8);
                    doc << "</Button>\n";
                    break;
                case 2:
                    doc << "<Texture file=\"Default.WhiteTexture\">";
                    property(w, c, 4);
                    doc << "</Texture>\n";
                    break;
                default:
                    doc << "<BarCtrl BackTexture=\"Default.BlackTexture\" ForeTexture=\"Default.WhiteTexture\" "
                           "USize=\"8\" VSize=\"8\">";
                    property(w, c, 12);
                    doc << "</BarCtrl>\n";
                    break;
                }
            }
            doc << "</Window>\n";
        }
        doc << "</QxUI>\n";
        return doc.str();
    }
};
