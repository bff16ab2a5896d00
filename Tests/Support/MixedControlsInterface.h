// A definition document of top-level frame windows in a grid, each 120 x 100 with ten mixed real
// controls: three text boxes, four buttons, a list box, a progress bar and an item grid (5 x 2
// cells of 16 pixels), for the controls benchmark and the paint-cache tests. Window w is named
// "<prefix><w>" and its control c "<prefix><w>C<c>". Fill gives each list box its rows and each
// grid its items once the console has made the windows.
#pragma once

#include "KtItemInfo.h"
#include "KtButton.h"
#include "KtItemWnd.h"
#include "KtListBox.h"
#include "KtProgressCtrl.h"

#include <sstream>
#include <string>

struct FMixedControlsInterface {
    static constexpr int ControlsPerWindow = 10;
    static constexpr int ListRows = 20;
    static constexpr int GridItems = 8;
    enum : int { ListControl = 7, ProgressControl = 8, GridControl = 9 };

    // With chat set, one more window "<prefix>Chat" (360 x 200) holds a chat list "<prefix>ChatLines".
    static std::string Document(int windows, int columns, const std::string& prefix, bool chat = false) {
        std::ostringstream doc;
        doc << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QxUI xmlns=\"urn:kwindow:interface\">\n";
        const auto property = [&](int w, int c, int x, int y, int width, int height) {
            doc << "<DefaultProperty name=\"" << prefix << w << "C" << c << "\"><Size><AbsoluteSize width=\""
                << width << "\" height=\"" << height << "\"/></Size><Position relativePoint=\"TopLeft\" offsetX=\""
                << x << "\" offsetY=\"" << y << "\"/></DefaultProperty>";
        };
        for (int w = 0; w < windows; ++w) {
            doc << "<Window><DefaultProperty name=\"" << prefix << w
                << "\"><Size><AbsoluteSize width=\"120\" height=\"100\"/></Size>"
                << "<Position relativePoint=\"TopLeft\" offsetX=\"" << (w % columns) * 122 << "\" offsetY=\""
                << (w / columns) * 102 << "\"/></DefaultProperty>\n";
            for (int c = 0; c < 3; ++c) {
                doc << "  <TextBox text=\"Label " << c << " of " << w << "\">";
                property(w, c, 2, 2 + c * 12, 56, 12);
                doc << "</TextBox>\n";
            }
            for (int c = 3; c < 7; ++c) {
                doc << "  <Button normalTex=\"Default.GrayTexture\" pushedTex=\"Default.BlackTexture\" "
                       "highlightTex=\"Default.WhiteTexture\">";
                property(w, c, 2 + (c - 3) * 14, 40, 12, 10);
                doc << "</Button>\n";
            }
            doc << "  <ListBox maxRow=\"" << ListRows << "\" showRow=\"4\">";
            property(w, ListControl, 60, 2, 58, 50);
            doc << "</ListBox>\n  <Progress>";
            property(w, ProgressControl, 2, 52, 56, 6);
            doc << "</Progress>\n  <ItemWindow col=\"5\" row=\"2\" itemWidth=\"16\" itemHeight=\"16\" gapX=\"2\" "
                   "gapY=\"2\" noScroll=\"true\">";
            property(w, GridControl, 2, 60, 92, 36);
            doc << "</ItemWindow>\n</Window>\n";
        }
        if (chat)
            doc << "<Window><DefaultProperty name=\"" << prefix << "Chat\"><Size><AbsoluteSize width=\"360\" "
                << "height=\"200\"/></Size><Position relativePoint=\"TopLeft\" offsetX=\"0\" offsetY=\"" << (windows / columns + 1) * 102
                << "\"/></DefaultProperty>\n  <ChatWindow lineGap=\"4\"><DefaultProperty name=\"" << prefix
                << "ChatLines\"><Size><AbsoluteSize width=\"350\" height=\"190\"/></Size><Position "
                   "relativePoint=\"TopLeft\" offsetX=\"2\" offsetY=\"2\"/></DefaultProperty></ChatWindow>\n</Window>\n";
        doc << "</QxUI>\n";
        return doc.str();
    }

    // The list box of every window gets its rows, the grid its items and the buttons a name;
    // find answers a control by its path "<window>.<control>" (the console's FindXMLControl). Answers the number of windows filled.
    template <class FFind> static int Fill(int windows, const std::string& prefix, FFind find) {
        int filled = 0;
        for (int w = 0; w < windows; ++w) {
            const std::string name = prefix + std::to_string(w) + "." + prefix + std::to_string(w) + "C";
            KtListBox* list = dynamic_cast<KtListBox*>(find(name + std::to_string(ListControl)));
            KtItemWnd* grid = dynamic_cast<KtItemWnd*>(find(name + std::to_string(GridControl)));
            if (!list || !grid) continue;
            for (int r = 0; r < ListRows; ++r) {
                const std::string row = "Row " + std::to_string(r) + " of list " + std::to_string(w);
                list->AddString(*FString::FromUtf8(row.c_str()), 0xFFE0E0E0u - (DWORD)r, r);
            }
            for (int i = 0; i < GridItems; ++i) {
                KtItemInfo info;
                info.ServerID = w * 100 + i + 1;
                info.ItemNum = i + 1;
                info.ShowCount = i % 2;
                KtCopyItemText(info.IconName, u"Default.WhiteTexture");
                grid->AddItem(info);
            }
            for (int c = 3; c < 7; ++c)
                if (KtButton* button = dynamic_cast<KtButton*>(find(name + std::to_string(c))))
                    button->SetButtonName(FString(u"Go"));
            ++filled;
        }
        return filled;
    }
};
