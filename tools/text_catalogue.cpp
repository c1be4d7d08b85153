// vorlane-text-catalogue: writes the game's texts (view/texts.cpp) as C++
// that Qt Linguist's lupdate reads: for each text meant to be translated,
// its English as the engineering text ("//%"), its note for translators
// ("//:") and its id (QT_TRID_NOOP). The build runs it before lupdate, so
// the .ts files hold every id with today's English as its source, and a
// reworded English marks its translations unfinished. Built, never
// installed.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "view/texts.h"

namespace {

// A C string literal of `text`.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + '"';
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: vorlane-text-catalogue OUTPUT.cpp\n", stderr);
        return 2;
    }
    std::ofstream out(argv[1]);
    out << "// Made by vorlane-text-catalogue from view/texts.cpp for lupdate; not compiled.\n";
    for (const vorlane::TextRow& row : vorlane::AllTexts()) {
        if (!row.translated) continue;
        out << "//% " << Quoted(row.english) << '\n';
        if (*row.note != '\0') out << "//: " << row.note << '\n';
        out << "QT_TRID_NOOP(" << Quoted(row.key) << ");\n";
    }
    out.close();
    if (!out) {
        std::cerr << "vorlane-text-catalogue: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
