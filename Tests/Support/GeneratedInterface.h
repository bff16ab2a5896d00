// A generated interface of definition documents, the same for the benchmarks of the definition
// pipeline and for the tests that pin the bytes of its Interface.xdat: ten documents "Gen0.xml"
// to "Gen9.xml" of 30 top-level windows each, every one with 10 child windows (300 windows with
// 3,000 children in all).
#pragma once

#include <sstream>
#include <string>

struct FGeneratedInterface {
    static constexpr int Documents = 10;
    static constexpr int WindowsPerDocument = 30;
    static constexpr int Children = 10;

    static std::string FileName(int document) {
        std::string name = "Gen";
        name += std::to_string(document);
        return name += ".xml";
    }

    // Document number document (0 to Documents-1) of the namespace ns.
    static std::string Document(int document, const std::string& ns) {
        std::ostringstream f;
        f << "<?xml version=\"1.0\"?>\n<QxUI xmlns=\"" << ns << "\">\n";
        for (int w = 0; w < WindowsPerDocument; ++w) {
            std::string children;
            std::string name = "W";
            name += std::to_string(document * 100 + w);
            for (int c = 0; c < Children; ++c) children += Window(name + "_" + std::to_string(c), c * 4, c * 4, "");
            f << Window(name, w, w, children);
        }
        f << "</QxUI>\n";
        return f.str();
    }

private:
    static std::string Window(const std::string& name, int x, int y, const std::string& children) {
        std::ostringstream s;
        s << "<Window frame=\"true\" draggable=\"true\"><DefaultProperty name=\"" << name
          << "\"><Size><AbsoluteSize width=\"200\" height=\"100\"/></Size><Position relativePoint=\"TopLeft\" offsetX=\"" << x
          << "\" offsetY=\"" << y << "\"/></DefaultProperty>" << children << "</Window>\n";
        return s.str();
    }
};
