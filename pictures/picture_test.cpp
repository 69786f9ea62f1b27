// Test support for pictures (see picture_test.h): the pictures are read back from the DOT
// files the runtime wrote, whose shapes and arrows it writes one a line.
#include "pictures/picture_test.h"

#include "encoding/cp949.h"
#include "testing/program_test.h"
#include "testing/temp_folder.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace jaryo::test {
namespace {

using namespace jaryo::dot;

// `utf8` in CP949, for comparing with the tests' literals; a character CP949 lacks is a '?'.
std::string to_cp949(const std::string& utf8) {
    std::string cp949;
    jaryo::cp949::from_utf8(utf8, jaryo::cp949::Missing::question_mark, cp949);
    return cp949;
}

// The value of attribute `name` in `tag` (the text of an opening tag or a DOT statement).
std::string attribute(const std::string& tag, const std::string& name) {
    std::string key = name + "=\"";
    std::size_t at = tag.find(key);
    while (at != std::string::npos && tag[at - 1] != ' ' && tag[at - 1] != '[') at = tag.find(key, at + 1);
    if (at == std::string::npos) return "";
    at += key.size();
    return tag.substr(at, tag.find('"', at) - at);
}

// The text of an HTML-like label's piece: tags dropped, entities decoded, blanks trimmed.
std::string plain_text(const std::string& html) {
    std::string text;
    for (std::size_t i = 0; i < html.size(); i++) {
        if (html[i] == '<') {
            // a second line: an address, or a row of a table of lines under a cell
            if (html.compare(i, 5, "<br/>") == 0 || html.compare(i, 4, "<tr>") == 0) text += ' ';
            i = html.find('>', i);
        } else if (html[i] == '&') {
            std::size_t end = html.find(';', i);
            std::string entity = html.substr(i, end - i + 1);
            if (entity == "&amp;") text += '&';
            if (entity == "&lt;") text += '<';
            if (entity == "&gt;") text += '>';
            if (entity == "&quot;") text += '"';
            if (entity == "&#93;") text += ']';
            i = end;
        } else if (html.compare(i, 2, "\\\\") == 0) {  // Graphviz draws \\ as one backslash
            text += '\\';
            i++;
        } else {
            text += html[i];
        }
    }
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A cell of an HTML-like table: its opening tag and its text.
struct TableCell {
    std::string tag;
    std::string html;  // what the cell holds
    std::string text;  // and its text
};

std::vector<TableCell> table_cells(const std::string& label) {
    std::vector<TableCell> cells;
    for (std::size_t at = label.find("<td"); at != std::string::npos; at = label.find("<td", at + 1)) {
        std::size_t open_end = label.find('>', at);
        // Its own </td>, past those of a table inside it (the lines under a cell).
        std::size_t close = open_end;
        for (int depth = 1; depth > 0;) {
            const std::size_t inner = label.find("<td", close + 1);
            close = label.find("</td>", close + 1);
            if (close == std::string::npos) break;
            if (inner < close) {
                depth++;
                close = inner;
            } else {
                depth--;
            }
        }
        std::string html = label.substr(open_end + 1, close - open_end - 1);
        cells.push_back({label.substr(at, open_end - at + 1), html, plain_text(html)});
        if (close == std::string::npos) break;
        at = close;
    }
    return cells;
}

std::string mark_by_fill(const std::string& fill) {
    for (Mark mark : {Mark::found, Mark::added, Mark::removed, Mark::compared, Mark::waiting, Mark::settled,
                      Mark::unused, Mark::first_part, Mark::second_part}) {
        if (fill == mark_fill(mark)) return mark_name(mark);
    }
    return "";
}

struct Arrow {
    std::string from;  // node:port, or node for a tree's branch
    std::string to;    // node, or node:cN
    bool dashed;
    std::string kind;  // its class: "thread", "branch", "edge", or empty for a link
};

// Reads one DOT file into the lines of picture_test.h (UTF-8).
std::string read_picture(const std::string& dot) {
    std::map<std::string, std::string> names;  // a node, or node:cN, and the name it is shown by
    std::vector<std::string> statements;
    std::vector<Arrow> arrows;
    std::istringstream lines(dot);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("style=invis") != std::string::npos) continue;  // the place of a missing child
        if (line.find(" -> ") != std::string::npos) {
            // node:port[:compass] -> node[:cell][:compass], the compass c (the field's middle) or a side
            std::string from = line.substr(2, line.find(" -> ") - 2);
            const std::size_t tail = from.rfind(':');
            const std::string side = tail == std::string::npos ? "" : from.substr(tail + 1);
            if (side == "c" ||
                (!side.empty() && side.size() <= 2 && side.find_first_not_of("nsew") == std::string::npos &&
                 from.find(':') < tail)) {
                from.resize(tail);
            }
            std::size_t to_at = line.find(" -> ") + 4;
            std::string to = line.substr(to_at, line.find(' ', to_at) - to_at);
            std::size_t compass = to.rfind(':');
            if (compass != std::string::npos && to.size() - compass == 2 && std::strchr("nsew", to.back())) {
                to.resize(compass);
            }
            arrows.push_back(
                {from, to, line.find("style=dashed") != std::string::npos, attribute(line, "class")});
        } else if (line.find("graph [style=\"rounded\"") != std::string::npos) {
            statements.push_back(line);  // the frame of a group
        } else if (line.find(" class=\"") != std::string::npos ||
                   line.find("[class=\"") != std::string::npos ||
                   line.find("graph [labelloc=b") != std::string::npos) {
            statements.push_back(line);
        }
    }
    // The names of the rows first (a ring's cells a1_0, a1_1, ... take the name of a1, its
    // middle), then every shape's: the arrows may point forward.
    std::map<std::string, std::string> row_names;
    for (const std::string& statement : statements) {
        if (attribute(statement, "class") != "cells") continue;
        for (const TableCell& cell : table_cells(statement)) {
            if (cell.html.find("<b>") != std::string::npos)
                row_names[statement.substr(2, statement.find(' ', 2) - 2)] = cell.text;
        }
    }
    for (const std::string& statement : statements) {
        std::string id = statement.substr(2, statement.find(' ', 2) - 2);
        std::string kind = attribute(statement, "class");
        std::vector<TableCell> cells = table_cells(statement);
        if (kind == "pointer") {
            names[id] = cells[0].text;
        } else if (kind == "cells") {
            std::string row = row_names[id.substr(0, id.find('_'))];
            std::vector<std::string> indexes;
            for (const TableCell& cell : cells) {
                if (cell.tag.find("port=") != std::string::npos || cell.html.find("<b>") != std::string::npos)
                    continue;
                if (!cell.text.empty()) indexes.push_back(cell.text.substr(0, cell.text.find(' ')));
            }
            std::size_t k = 0;
            for (const TableCell& cell : cells) {
                std::string port = attribute(cell.tag, "port");
                if (port.empty()) continue;
                // A cell with an index is named row[index], a field of a record row.name; a
                // lone cell by its row, or by its text when the row has no name (a whole string).
                const bool field = k < indexes.size() && indexes[k].size() > 1 &&
                                   indexes[k].find_first_of("-0123456789") != 0;  // not a vertex's letter
                names[id + ":" + port] = field                ? row + "." + indexes[k]
                                         : k < indexes.size() ? row + "[" + indexes[k] + "]"
                                         : row.empty()        ? cell.text
                                                              : row;
                k++;
            }
        } else if (kind == "variable") {
            names[id] = cells[0].text;
        } else if (kind == "left-out") {
            names[id] = "\xe2\x80\xa6";  // …
        } else if (kind != "note") {
            for (const TableCell& cell : cells) {  // its data fields, one after the other
                if (attribute(cell.tag, "port").rfind("data", 0) != 0) continue;
                names[id] += (names[id].empty() ? "" : " ") + cell.text;
            }
        }
    }
    auto target = [&](const std::string& from) -> const Arrow* {
        for (const Arrow& arrow : arrows) {
            if (arrow.from == from) return &arrow;
        }
        return nullptr;
    };
    auto pointed = [&](const Arrow& arrow) {
        return std::string(arrow.kind == "thread" ? " ~> "
                           : arrow.dashed         ? " ..> "
                                                  : " -> ") +
               names[arrow.to];
    };
    std::string out;
    for (const std::string& statement : statements) {
        std::string id = statement.substr(2, statement.find(' ', 2) - 2);
        std::string kind = attribute(statement, "class");
        std::vector<TableCell> cells = table_cells(statement);
        if (statement.find("graph [labelloc=b") != std::string::npos) {
            std::string words;
            for (const TableCell& cell : cells) {
                if (cell.text.empty()) continue;
                words += (words.empty() ? "" : ", ") + cell.text;
            }
            out += "legend " + words + "\n";
        } else if (kind == "pointer") {
            const Arrow* arrow = target(id + ":value");
            std::string value = cells[1].text;
            out += cells[0].text + (value.empty() ? "" : " " + value) + (arrow ? pointed(*arrow) : "") + "\n";
        } else if (kind == "cells") {
            for (const TableCell& cell : cells) {
                std::string port = attribute(cell.tag, "port");
                if (port.empty()) continue;
                std::string mark = mark_by_fill(attribute(cell.tag, "bgcolor"));
                const Arrow* arrow = target(id + ":" + port);  // a cell holding a pointer
                const bool named_by_text = names[id + ":" + port] == cell.text;
                out += names[id + ":" + port] + (cell.text.empty() || named_by_text ? "" : " " + cell.text) +
                       (arrow ? pointed(*arrow) : "") + (mark.empty() ? "" : " " + mark) + "\n";
            }
        } else if (statement.find("graph [style=\"rounded\"") != std::string::npos) {
            std::size_t open = statement.find("label=<") + 7;
            out += "group " + plain_text(statement.substr(open, statement.rfind(">]") - open)) + "\n";
        } else if (kind == "variable") {  // name, value or arrow, mark; its address varies from run to run
            const Arrow* arrow = target(id + ":value");
            std::string mark = mark_by_fill(attribute(cells[1].tag, "bgcolor"));
            out += cells[0].text +
                   (arrow                   ? pointed(*arrow)
                    : cells[1].text.empty() ? ""
                                            : " " + cells[1].text) +
                   (mark.empty() ? "" : " " + mark) + "\n";
        } else if (kind == "note") {
            std::size_t open = statement.find("label=<") + 7;
            out += "note " + plain_text(statement.substr(open, statement.rfind(">]") - open)) + "\n";
        } else if (kind == "left-out") {
            continue;  // the end of an arrow to a shape left out: the arrow's line names it
        } else {       // a node, with its mark as its class
            out += names[id] + (kind == "plain" ? "" : " " + kind) + "\n";
            for (const TableCell& cell : cells) {
                std::string port = attribute(cell.tag, "port");
                if (port.empty() || port.rfind("data", 0) == 0) continue;
                const Arrow* arrow = target(id + ":" + port);
                out += names[id] + "." + port +
                       (arrow               ? pointed(*arrow)
                        : cell.text.empty() ? ""
                                            : " " + cell.text) +
                       "\n";
            }
            for (const Arrow& arrow : arrows) {  // the branches down to its children
                if (arrow.from == id && (arrow.kind == "branch" || arrow.kind == "edge"))
                    out += names[id] + (arrow.kind == "edge" ? " -> " : " -- ") + names[arrow.to] + "\n";
            }
        }
    }
    return out;
}

// The DOT files of `folder` in the order of pictures.tsv.
std::vector<PictureText> read_folder(const std::string& folder) {
    std::vector<PictureText> pictures;
    std::vector<std::string> files;
    if (DIR* dir = opendir(folder.c_str())) {
        while (dirent* entry = readdir(dir)) {
            std::string name = entry->d_name;
            if (name.size() > 4 && name.substr(name.size() - 4) == ".dot") files.push_back(name);
        }
        closedir(dir);
    }
    std::istringstream listed(file_bytes(folder + "/pictures.tsv"));
    for (std::string line; std::getline(listed, line);) {
        std::string number = line.substr(0, line.find('\t'));
        for (const std::string& file : files) {
            if (file.size() > number.size() + 5 &&
                file.substr(file.size() - number.size() - 5) == "-" + number + ".dot") {
                std::string dot = file_bytes(folder + "/" + file);
                // The hook's file and line are the last two fields, after the caption.
                const std::size_t line_at = line.rfind('\t');
                const std::size_t file_at =
                    line_at == 0 || line_at == std::string::npos ? line_at : line.rfind('\t', line_at - 1);
                std::string up_to_caption = line, source;
                if (file_at != std::string::npos && std::count(line.begin(), line.end(), '\t') >= 5) {
                    up_to_caption = line.substr(0, file_at);
                    source = line.substr(file_at + 1, line_at - file_at - 1) + ":" + line.substr(line_at + 1);
                }
                pictures.push_back({to_cp949(read_picture(dot)), to_cp949(up_to_caption), source, dot});
            }
        }
    }
    return pictures;
}

}  // namespace

std::vector<PictureText> pictures_taken_by(const std::function<void()>& fn) {
    const TempFolder folder("jaryo-pictures");
    setenv("JARYO_PICTURES", folder.path().c_str(), 1);
    fn();
    unsetenv("JARYO_PICTURES");
    return read_folder(folder.path().string());
}

std::vector<std::string> picture_lines_taken_by(const std::function<void()>& fn) {
    std::vector<PictureText> pictures;
    capture_output([&] { pictures = pictures_taken_by(fn); });
    std::vector<std::string> lines;
    for (const PictureText& picture : pictures) lines.push_back(picture.lines);
    return lines;
}

std::string file_bytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

std::string drawing_build(const char* program_path) {
    std::string path = program_path;
    std::size_t slash = path.rfind('/');
    return path.substr(0, slash + 1) + "draw/" + path.substr(slash + 1);
}

std::vector<PictureText> pictures_of_program(const char* program_path, const std::string& input) {
    return pictures_taken_by([&] { run_program(drawing_build(program_path).c_str(), input); });
}

bool can_render() {
    return on_path("dot") && on_path("xmllint");
}

::testing::AssertionResult renders_as_well_formed_svg(const std::string& dot, std::string* svg) {
    const TempFolder folder("jaryo-svg");
    if (folder.path().empty()) return ::testing::AssertionFailure() << "no temporary folder";
    const std::string dot_path = folder / "picture.dot";
    const std::string svg_path = folder / "picture.svg";
    std::ofstream(dot_path, std::ios::binary) << dot;
    std::string render = "dot -Tsvg '" + dot_path + "' -o '" + svg_path + "' 2> '" + folder / "dot.err" + "'";
    std::string check = "xmllint --noout '" + svg_path + "' 2> '" + folder / "xmllint.err" + "'";
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    if (std::system(render.c_str()) != 0) {
        result = ::testing::AssertionFailure() << "dot failed: " << file_bytes(folder / "dot.err");
    } else if (file_bytes(folder / "dot.err") != "") {
        result = ::testing::AssertionFailure() << "dot warned: " << file_bytes(folder / "dot.err");
    } else if (std::system(check.c_str()) != 0) {
        result = ::testing::AssertionFailure() << "not well-formed: " << file_bytes(folder / "xmllint.err");
    } else if (file_bytes(svg_path).find("<svg") == std::string::npos) {
        result = ::testing::AssertionFailure() << "no <svg> element";
    }
    if (svg != nullptr) *svg = file_bytes(svg_path);
    return result;
}

PictureText picture_of(const std::function<void(dot::Picture*)>& draw) {
    std::vector<PictureText> pictures =
        pictures_taken_by([&draw] { take_picture([&draw](Picture* picture) { draw(picture); }); });
    return pictures.empty() ? PictureText{} : pictures.back();
}

namespace {

struct Point {
    double x;
    double y;
};

// The x,y pairs of an SVG attribute ("M1,2C3,4 5,6 7,8" or "1,2 3,4"), in order.
std::vector<Point> number_pairs(const std::string& text) {
    std::vector<Point> pairs;
    const char* at = text.c_str();
    while (*at != '\0') {
        if (*at != '-' && *at != '.' && (*at < '0' || *at > '9')) {
            at++;
            continue;
        }
        char* end = nullptr;
        const double x = std::strtod(at, &end);
        if (*end != ',') break;
        const double y = std::strtod(end + 1, &end);
        pairs.push_back({x, y});
        at = end;
    }
    return pairs;
}

// The points along an SVG path of cubic curves ("M x,y C x,y x,y x,y ..."), twenty a curve.
std::vector<Point> points_along(const std::string& d) {
    const std::vector<Point> corners = number_pairs(d);
    std::vector<Point> points;
    if (!corners.empty()) points.push_back(corners[0]);
    for (std::size_t i = 0; i + 3 < corners.size(); i += 3) {
        const Point& a = corners[i];
        const Point& b = corners[i + 1];
        const Point& c = corners[i + 2];
        const Point& e = corners[i + 3];
        for (int step = 1; step <= 20; step++) {
            const double t = step / 20.0;
            const double u = 1 - t;
            points.push_back({u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * c.x + t * t * t * e.x,
                              u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * c.y + t * t * t * e.y});
        }
    }
    return points;
}

// The number of characters of UTF-8 `text`.
int characters(const std::string& text) {
    int count = 0;
    for (unsigned char c : text) count += (c & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

}  // namespace

std::vector<std::string> texts_crossed(const std::string& svg) {
    struct Box {
        std::string text;
        double left, right, top, bottom;
    };
    std::vector<Box> boxes;
    for (std::size_t at = svg.find("<text "); at != std::string::npos; at = svg.find("<text ", at + 1)) {
        const std::string tag = svg.substr(at, svg.find('>', at) - at);
        const std::size_t from = svg.find('>', at) + 1;
        const std::string text = svg.substr(from, svg.find("</text>", from) - from);
        if (text.find_first_not_of(' ') == std::string::npos) continue;
        const double x = std::stod(attribute(tag, "x"));
        const double y = std::stod(attribute(tag, "y"));
        const double size = std::stod(attribute(tag, "font-size"));
        // Smaller than the letters by a little, so that a line passing close by is no crossing.
        const double width = 0.5 * size * characters(text);
        const std::string anchor = attribute(tag, "text-anchor");
        const double left = anchor == "middle" ? x - width / 2 : anchor == "end" ? x - width : x;
        boxes.push_back({text, left + 1, left + width - 1, y - 0.6 * size, y});
    }
    std::vector<std::string> crossed;
    for (std::size_t at = svg.find("class=\"edge"); at != std::string::npos;
         at = svg.find("class=\"edge", at + 1)) {
        const std::size_t path = svg.find("<path ", at);
        if (path == std::string::npos) break;
        for (const Point& point :
             points_along(attribute(svg.substr(path, svg.find('>', path) - path), "d"))) {
            for (const Box& box : boxes) {
                if (point.x > box.left && point.x < box.right && point.y > box.top && point.y < box.bottom) {
                    crossed.push_back(box.text);
                    break;
                }
            }
        }
    }
    return crossed;
}

std::vector<std::string> texts_crossed_in(const std::vector<PictureText>& pictures) {
    std::vector<std::string> crossed;
    for (std::size_t i = 0; i < pictures.size(); i++) {
        std::string svg;
        EXPECT_TRUE(renders_as_well_formed_svg(pictures[i].dot, &svg)) << "picture " << i + 1;
        for (const std::string& text : texts_crossed(svg))
            crossed.push_back("picture " + std::to_string(i + 1) + ": " + text);
    }
    return crossed;
}

}  // namespace jaryo::test
