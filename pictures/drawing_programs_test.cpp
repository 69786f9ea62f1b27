// Every program's drawing build (bin/draw/NAME) beside the program itself (bin/NAME): the same
// standard output and status, byte for byte, and pictures that render as well-formed SVG, each
// with a caption and a legend in the palette's words (pictures/PALETTE.md), laid out steadily
// from one picture to the next.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "pages/devtools.h"
#include "pictures/picture_test.h"
#include "testing/program_test.h"
#include "testing/temp_folder.h"
#include "testing/tools.h"

namespace {

using jaryo::dot::Mark;
using jaryo::dot::mark_fill;
using jaryo::dot::mark_words;
using jaryo::test::drawing_build;
using jaryo::test::file_bytes;
using jaryo::test::kRegisteredPrograms;
using jaryo::test::newlines;
using jaryo::test::on_path;
using jaryo::test::Outcome;
using jaryo::test::pictures_taken_by;
using jaryo::test::PictureText;
using jaryo::test::RegisteredProgram;
using jaryo::test::run_program;
using jaryo::test::same_bytes;
using jaryo::test::TempFolder;

// The programs that take no picture: type_sizes shows no structure. One name a line.
// clang-format off
const std::set<std::string> kWithoutPictures = {
    "type_sizes",
};
// clang-format on

// A program that reads the keyboard is given its sample session, which reaches its pictures as
// on its lesson page; every other program has its waits answered.
std::string input_of(const RegisteredProgram& program) {
    return program.keyboard ? jaryo::test::sample_session(program) : newlines(64);
}

// `out` with every address written as "@": the programs print addresses in decimal, seven
// digits and more (fewer under valgrind), which differ from run to run and from build to build.
std::string addresses_hidden(const std::string& out) {
    std::string hidden;
    for (std::size_t i = 0; i < out.size();) {
        std::size_t digits = 0;
        while (i + digits < out.size() && out[i + digits] >= '0' && out[i + digits] <= '9') digits++;
        if (digits >= 7) {
            hidden += '@';
        } else {
            hidden.append(out, i, digits == 0 ? 1 : digits);
        }
        i += digits == 0 ? 1 : digits;
    }
    return hidden;
}

// Renders the DOT texts `dots` with Graphviz as a user's ./run --draw does and checks every SVG
// with xmllint: one run of dot for them all and one of xmllint, since starting each costs more
// than the pictures themselves. The SVGs go to `svgs` when it is given.
::testing::AssertionResult render_as_well_formed_svg(const std::vector<std::string>& dots,
                                                     std::vector<std::string>* svgs_read = nullptr) {
    if (dots.empty()) return ::testing::AssertionSuccess();  // dot would read standard input
    const TempFolder folder("jaryo-svg");
    std::vector<std::string> svgs;
    std::string dot_files;
    std::string svg_files;
    for (std::size_t i = 0; i < dots.size(); ++i) {
        const std::string dot_path = folder / ("picture-" + std::to_string(i) + ".dot");
        std::ofstream(dot_path, std::ios::binary) << dots[i];
        svgs.push_back(dot_path + ".svg");  // dot -O names it so
        dot_files += " '" + dot_path + "'";
        svg_files += " '" + svgs.back() + "'";
    }
    const std::string render = "dot -Tsvg -O" + dot_files + " 2> '" + folder / "dot.err" + "'";
    const std::string check = "xmllint --noout" + svg_files + " 2> '" + folder / "xmllint.err" + "'";
    if (std::system(render.c_str()) != 0)
        return ::testing::AssertionFailure() << "dot failed: " << file_bytes(folder / "dot.err");
    if (file_bytes(folder / "dot.err") != "")
        return ::testing::AssertionFailure() << "dot warned: " << file_bytes(folder / "dot.err");
    if (std::system(check.c_str()) != 0)
        return ::testing::AssertionFailure() << "not well-formed: " << file_bytes(folder / "xmllint.err");
    for (const std::string& svg : svgs) {
        if (file_bytes(svg).find("<svg") == std::string::npos)
            return ::testing::AssertionFailure() << "no <svg> element in " << svg;
        if (svgs_read != nullptr) svgs_read->push_back(file_bytes(svg));
    }
    return ::testing::AssertionSuccess();
}

// --- What every picture says: a caption, the palette's words, a steady layout -------------

// The field of a pictures.tsv line after its third tab: the caption.
std::string caption_of(const PictureText& picture) {
    std::size_t at = 0;
    for (int tab = 0; tab < 3 && at != std::string::npos; tab++) at = picture.listed.find('\t', at + 1);
    return at == std::string::npos ? "" : picture.listed.substr(at + 1);
}

// The legend's entries (UTF-8) that are not one of the palette's meanings, each as
// "word (fill)": a swatch whose fill is no mark's, or a word the palette does not list for
// that mark (pictures/PALETTE.md).
std::vector<std::string> entries_off_the_palette(const std::string& dot) {
    std::vector<std::string> off;
    std::size_t legend = dot.find("graph [labelloc=b label=<");
    if (legend == std::string::npos) return off;
    std::string line = dot.substr(legend, dot.find('\n', legend) - legend);
    const std::string swatch = "<td bgcolor=\"";
    for (std::size_t at = line.find(swatch); at != std::string::npos; at = line.find(swatch, at + 1)) {
        std::size_t fill_at = at + swatch.size();
        std::string fill = line.substr(fill_at, line.find('"', fill_at) - fill_at);
        std::size_t word_at = line.find("<font point-size=\"11\">", fill_at);
        word_at = line.find('>', word_at) + 1;
        std::string word = line.substr(word_at, line.find("</font>", word_at) - word_at);
        bool known = false;
        for (Mark mark : {Mark::found, Mark::added, Mark::removed, Mark::compared, Mark::waiting,
                          Mark::settled, Mark::unused, Mark::first_part, Mark::second_part}) {
            if (fill != mark_fill(mark)) continue;
            for (const char* const* w = mark_words(mark); *w != nullptr; w++) known = known || word == *w;
        }
        if (!known) off.push_back(word + " (" + fill + ")");
    }
    return off;
}

// A node of a rendered picture: all its texts, one after the other, then where its arrows
// lead (the texts of the node each lands on, and where on it), and where it stands (the mean
// of its texts' places, in points from the top left). A node whose texts or arrows differ
// between two pictures has changed.
struct PlacedNode {
    std::string id;  // its DOT name, which differs from picture to picture
    bool cells;      // a run of cells: an arrow into it lands on one of them
    std::string texts;
    double x;
    double y;
};

double number_after(const std::string& text, const std::string& key, std::size_t from) {
    std::size_t at = text.find(key, from);
    return at == std::string::npos ? 0 : std::atof(text.c_str() + at + key.size());
}

// The last point of an SVG path's d attribute, "M1,2C3,4 5,6 7,8": 7,8.
void path_end(const std::string& d, double* x, double* y) {
    std::size_t comma = d.rfind(',');
    std::size_t start = d.find_last_of(" MC", comma);
    *x = std::atof(d.c_str() + start + 1);
    *y = std::atof(d.c_str() + comma + 1);
}

std::vector<PlacedNode> placed_nodes(const std::string& svg) {
    std::vector<PlacedNode> nodes;
    std::size_t graph = svg.find("translate(");
    const double dx = graph == std::string::npos ? 0 : std::atof(svg.c_str() + graph + 10);
    const double dy = graph == std::string::npos ? 0 : number_after(svg, " ", graph + 10);
    const std::string node_start = "<g id=\"node";
    for (std::size_t at = svg.find(node_start); at != std::string::npos; at = svg.find(node_start, at + 1)) {
        std::size_t end = svg.find("</g>", at);
        std::size_t title = svg.find("<title>", at) + 7;
        const bool cells =
            svg.substr(at, svg.find('>', at) - at).find("class=\"node cells\"") != std::string::npos;
        PlacedNode node{svg.substr(title, svg.find("</title>", title) - title), cells, "", 0, 0};
        int count = 0;
        for (std::size_t t = svg.find("<text", at); t != std::string::npos && t < end;
             t = svg.find("<text", t + 1)) {
            std::size_t open_end = svg.find('>', t);
            node.x += number_after(svg, " x=\"", t) + dx;
            node.y += number_after(svg, " y=\"", t) + dy;
            node.texts += svg.substr(open_end + 1, svg.find("</text>", open_end) - open_end - 1) + "|";
            count++;
        }
        if (count == 0) continue;
        node.x /= count;
        node.y /= count;
        nodes.push_back(node);
    }
    // The arrows: "<title>v2:value&#45;&gt;a5:n</title>", and for an arrow into a run of cells
    // the path's end, which says which cell it lands on.
    const std::string edge_start = "<g id=\"edge";
    std::vector<std::string> arrows(nodes.size());
    for (std::size_t at = svg.find(edge_start); at != std::string::npos; at = svg.find(edge_start, at + 1)) {
        std::size_t title = svg.find("<title>", at) + 7;
        std::string name = svg.substr(title, svg.find("</title>", title) - title);
        std::size_t arrow = name.find("&#45;&gt;");
        if (arrow == std::string::npos) continue;
        std::string from = name.substr(0, name.find_first_of(":&"));
        std::string to = name.substr(arrow + 9, name.find(':', arrow + 9) - arrow - 9);
        std::size_t d = svg.find(" d=\"", title) + 4;
        double x = 0;
        double y = 0;
        path_end(svg.substr(d, svg.find('"', d) - d), &x, &y);
        for (std::size_t i = 0; i < nodes.size(); i++) {
            if (nodes[i].id != from) continue;
            for (const PlacedNode& target : nodes) {
                if (target.id != to) continue;
                char place[64] = "";
                if (target.cells) {
                    std::snprintf(place, sizeof place, "@%.0f,%.0f", (x + dx - target.x) / 10,
                                  (y + dy - target.y) / 10);
                }
                arrows[i] += " -> " + target.texts + place;
            }
        }
    }
    for (std::size_t i = 0; i < nodes.size(); i++) nodes[i].texts += arrows[i];
    return nodes;
}

// How far (in points) the nodes found once in each of two pictures, with the same texts, move
// from the one to the other beyond what they move together (the median of their moves: a
// picture that grows at one side shifts everything), and which node moves most.
double farthest_move(const std::vector<PlacedNode>& before, const std::vector<PlacedNode>& after,
                     std::string* which) {
    auto once = [](const std::vector<PlacedNode>& nodes, const std::string& texts) -> const PlacedNode* {
        const PlacedNode* found = nullptr;
        for (const PlacedNode& node : nodes) {
            if (node.texts != texts) continue;
            if (found != nullptr) return nullptr;
            found = &node;
        }
        return found;
    };
    std::vector<std::pair<const PlacedNode*, const PlacedNode*>> kept;
    for (const PlacedNode& node : before) {
        const PlacedNode* a = once(before, node.texts);
        const PlacedNode* b = once(after, node.texts);
        if (a != nullptr && b != nullptr) kept.push_back({a, b});
    }
    if (kept.size() < 2) return 0;  // a single node that stays shows nothing of the layout
    std::vector<double> dxs;
    std::vector<double> dys;
    for (const auto& [a, b] : kept) {
        dxs.push_back(b->x - a->x);
        dys.push_back(b->y - a->y);
    }
    std::sort(dxs.begin(), dxs.end());
    std::sort(dys.begin(), dys.end());
    const double mx = dxs[dxs.size() / 2];
    const double my = dys[dys.size() / 2];
    double farthest = 0;
    for (const auto& [a, b] : kept) {
        const double move = std::hypot(b->x - a->x - mx, b->y - a->y - my);
        if (move > farthest) {
            farthest = move;
            *which = a->texts;
        }
    }
    return farthest;
}

// How far a node that stays may move between two pictures: less than half a cell.
constexpr double kSteady = 12.0;

// The programs whose layout Graphviz does not yet keep steady from picture to picture, each
// with its reason. One name a line.
// clang-format off
const std::map<std::string, std::string> kLayoutNotYetSteady = {
    {"sales_2d", "the pointer p above the rows moves from cell to cell, and Graphviz shifts the rows to keep its arrow short"},
    {"sales_3d", "the pointer p above the rows moves from cell to cell, and Graphviz shifts the rows to keep its arrow short"},
    {"poly_add_list", "the sum's list grows term by term, and Graphviz centres the three lists anew"},
    {"list_edit", "a node inserted or deleted shifts the nodes after it, and a removed node goes to the far end"},
    {"circular_list", "a node inserted or deleted shifts the nodes after it, and the back link bends round them anew"},
    {"doubly_list", "a node inserted or deleted shifts the nodes after it, and the row breaks into a staircase"},
    {"linked_stack", "a popped node, drawn once more, stands in the row and shifts the nodes below it"},
    {"linked_queue", "a deleted node, drawn once more, stands in the row and shifts the nodes after it"},
    {"bracket_check", "the stack below the expression grows and shrinks, and Graphviz centres the expression over it"},
    {"postfix_eval", "the stack below the expression grows and shrinks, and Graphviz centres the expression over it"},
    {"linear_queue", "front and rear above the row move, and Graphviz shifts the row under them"},
    {"circular_queue", "front and rear stand outside their slots, and where both point at one the second moves outward"},
    {"binary_search", "begin, middle and end above the row move, and Graphviz shifts the row under them"},
    {"bst_menu", "a node inserted or deleted makes Graphviz place the whole tree anew"},
    {"word_dictionary", "a node inserted makes Graphviz place the whole tree anew"},
    {"graph_dfs", "the stack beside the adjacency lists grows and shrinks, and the lists move with it"},
    {"graph_bfs", "the queue beside the adjacency lists grows and shrinks, and the lists move with it"},
    {"avl_vs_bst", "a rotation moves the nodes it turns and the subtrees under them to new levels"},
    {"threaded_tree", "the note under the tree is centred under it, and the threads that bend round the tree move it"},
};
// clang-format on

// The programs whose steadiness depends on the run: Graphviz orders shapes of equal rank by their
// names, which are addresses, so one run keeps them still and another shifts them. Neither is
// checked until the pictures are placed by the runtime itself.
const std::map<std::string, std::string> kLayoutSteadyInSomeRuns = {
    {"array_3d", "the row just filled, outlined thick, shifts the slices above it by 13 points in some runs"},
};

// No node that stays from one picture to the next moves by more than kSteady, but in the
// programs of kLayoutNotYetSteady, which do move one.
void expect_steady_layout(const RegisteredProgram& program, const std::vector<PictureText>& pictures,
                          const std::vector<std::string>& svgs) {
    std::vector<PlacedNode> before;
    double farthest = 0;
    std::string where;
    for (std::size_t i = 0; i < svgs.size(); i++) {
        std::vector<PlacedNode> after = placed_nodes(svgs[i]);
        std::string which;
        const double move = farthest_move(before, after, &which);
        if (move > farthest) {
            farthest = move;
            where = pictures[i].listed.substr(0, 2) + ": " + which;
        }
        before = after;
    }
    if (kLayoutSteadyInSomeRuns.count(program.name) != 0) return;
    auto not_yet = kLayoutNotYetSteady.find(program.name);
    if (not_yet != kLayoutNotYetSteady.end()) {
        EXPECT_GT(farthest, kSteady) << program.name
                                     << " keeps its layout now: take it off kLayoutNotYetSteady";
    } else {
        EXPECT_LE(farthest, kSteady) << program.name << ": a node that stayed moves " << farthest
                                     << " points, at picture " << where;
    }
}

// --- Legible without colour and from the back row -------------------------------------------

// The sizes of the texts of a rendered picture below 10 pt, as "text (size)".
std::vector<std::string> texts_under_10pt(const std::string& svg) {
    std::vector<std::string> small;
    const std::string key = "font-size=\"";
    for (std::size_t at = svg.find(key); at != std::string::npos; at = svg.find(key, at + 1)) {
        const double size = std::atof(svg.c_str() + at + key.size());
        if (size >= 10.0) continue;
        std::size_t open_end = svg.find('>', at);
        small.push_back(svg.substr(open_end + 1, svg.find('<', open_end) - open_end - 1) + " (" +
                        std::to_string(size) + " pt)");
    }
    return small;
}

// A colour as a reader with no working M or L cones sees it, by Machado, Oliveira and
// Fernandes (2009), severity 1.0: their matrices, on linear RGB.
using Rgb = std::array<double, 3>;
using Matrix = std::array<Rgb, 3>;
constexpr Matrix kDeuteranopia = {
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kProtanopia = {
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};

Rgb linear_rgb(const std::string& hex) {
    Rgb rgb{};
    for (int i = 0; i < 3; i++) {
        const double c = std::strtol(hex.substr(1 + 2 * i, 2).c_str(), nullptr, 16) / 255.0;
        rgb[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }
    return rgb;
}

// CIE L*a*b* (D65) of a linear RGB colour.
Rgb lab(const Rgb& c) {
    const double x = (0.4124 * c[0] + 0.3576 * c[1] + 0.1805 * c[2]) / 0.95047;
    const double y = 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];
    const double z = (0.0193 * c[0] + 0.1192 * c[1] + 0.9505 * c[2]) / 1.08883;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

Rgb seen_by(const Matrix& m, const Rgb& c) {
    Rgb seen{};
    for (int i = 0; i < 3; i++)
        seen[i] = std::clamp(m[i][0] * c[0] + m[i][1] * c[1] + m[i][2] * c[2], 0.0, 1.0);
    return lab(seen);
}

// The distance (CIE76 delta E) between two fills as a deuteranope or a protanope sees them,
// the smaller of the two.
double distance_without_red_green(const std::string& a, const std::string& b) {
    double nearest = 1e9;
    for (const Matrix* m : {&kDeuteranopia, &kProtanopia}) {
        const Rgb la = seen_by(*m, linear_rgb(a));
        const Rgb lb = seen_by(*m, linear_rgb(b));
        nearest = std::min(nearest, std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]));
    }
    return nearest;
}

// Two fills this far apart are told apart at a glance (a delta E of about 2 is barely seen).
constexpr double kClearlyApart = 12.0;

// A swatch of a picture's legend: its mark's fill and its outline (style and width).
struct Swatch {
    std::string fill;
    std::string outline;
};

// The swatches of a picture's legend, after the plain look that every picture shows and no
// legend names.
std::vector<Swatch> legend_swatches(const std::string& dot) {
    std::vector<Swatch> swatches = {{"#ffffff", "solid 1"}};
    std::size_t legend = dot.find("graph [labelloc=b label=<");
    if (legend == std::string::npos) return swatches;
    const std::string line = dot.substr(legend, dot.find('\n', legend) - legend);
    for (std::size_t at = line.find("<td "); at != std::string::npos; at = line.find("<td ", at + 1)) {
        const std::string td = line.substr(at, line.find('>', at) - at);
        if (td.find(" bgcolor=\"") == std::string::npos) continue;  // a word, not a swatch
        auto attribute = [&](const std::string& name, const std::string& otherwise) {
            std::size_t a = td.find(" " + name + "=\"");
            if (a == std::string::npos) return otherwise;
            a += name.size() + 3;
            return td.substr(a, td.find('"', a) - a);
        };
        swatches.push_back(
            {attribute("bgcolor", ""), attribute("style", "solid") + " " + attribute("border", "1")});
    }
    return swatches;
}

// No text of any picture under 10 pt, and every two marks a picture shows apart without red
// and green: their fills clearly apart under both simulations, or their outlines different.
void expect_legible(const RegisteredProgram& program, const std::vector<PictureText>& pictures,
                    const std::vector<std::string>& svgs) {
    for (std::size_t i = 0; i < svgs.size(); i++) {
        for (const std::string& text : texts_under_10pt(svgs[i]))
            ADD_FAILURE() << program.name << " " << pictures[i].listed.substr(0, 2)
                          << ": a text under 10 pt: " << text;
        const std::vector<Swatch> swatches = legend_swatches(pictures[i].dot);
        for (std::size_t a = 0; a < swatches.size(); a++) {
            for (std::size_t b = a + 1; b < swatches.size(); b++) {
                if (swatches[a].outline != swatches[b].outline) continue;
                const double apart = distance_without_red_green(swatches[a].fill, swatches[b].fill);
                EXPECT_GE(apart, kClearlyApart)
                    << program.name << " " << pictures[i].listed.substr(0, 2) << ": the marks "
                    << swatches[a].fill << " and " << swatches[b].fill
                    << " look alike without red and green and share the outline " << swatches[a].outline;
            }
        }
    }
}

// The pairs of texts of a picture that touch as Chromium draws it: the boxes of every two
// non-blank <text> elements that overlap, each pair as "[text] [text]". Written into the page
// and measured there (getBoundingClientRect: the glyphs' own font and size, after the SVG's
// transform).
constexpr const char* kTouchingTexts = R"((svg) => {
  document.body.innerHTML = svg;
  const texts = [...document.querySelectorAll('text')].filter(t => t.textContent.trim() !== '');
  const boxes = texts.map(t => t.getBoundingClientRect());
  const touching = [];
  for (let i = 0; i < texts.length; i++)
    for (let j = i + 1; j < texts.length; j++) {
      const a = boxes[i], b = boxes[j];
      if (Math.min(a.right, b.right) > Math.max(a.left, b.left) &&
          Math.min(a.bottom, b.bottom) > Math.max(a.top, b.top))
        touching.push('[' + texts[i].textContent + '] [' + texts[j].textContent + ']');
    }
  return touching.join('\n');
})";

// No two texts of any picture touch, measured in headless Chromium.
void expect_no_texts_touching(const RegisteredProgram& program, const std::vector<PictureText>& pictures,
                              const std::vector<std::string>& svgs) {
    Browser browser = {};
    std::string error;
    ASSERT_TRUE(start_browser(browser, 1200, 900, error)) << "Chromium: " << error;
    for (std::size_t i = 0; i < svgs.size(); i++) {
        const std::string touching =
            evaluate(browser, std::string("(") + kTouchingTexts + ")(" + json_quote(svgs[i]) + ")", error);
        EXPECT_EQ(error, "") << program.name << " " << pictures[i].listed.substr(0, 2);
        EXPECT_EQ(touching, "") << program.name << " " << pictures[i].listed.substr(0, 2)
                                << ": texts that touch:\n"
                                << touching;
    }
    stop_browser(browser);
}

class DrawingBuild : public ::testing::TestWithParam<RegisteredProgram> {};

TEST_P(DrawingBuild, PrintsTheSameAndItsPicturesRender) {
    const RegisteredProgram& program = GetParam();
    const std::string input = input_of(program);
    Outcome own = run_program(program.path, input);
    Outcome drawn;
    std::vector<PictureText> pictures =
        pictures_taken_by([&] { drawn = run_program(drawing_build(program.path).c_str(), input); });
    EXPECT_TRUE(same_bytes(addresses_hidden(own.out), addresses_hidden(drawn.out)));
    EXPECT_EQ(own.status, drawn.status);
    EXPECT_EQ(own.err, drawn.err);

    if (kWithoutPictures.count(program.name) != 0) {
        EXPECT_EQ(pictures.size(), 0u) << program.name << " takes pictures now: take it off kWithoutPictures";
    } else {
        EXPECT_GE(pictures.size(), 1u);
    }
    JARYO_SKIP_WITHOUT(
        on_path("dot") && on_path("xmllint"),
        "dot and xmllint to render the pictures (Debian: apt-get install graphviz libxml2-utils)");
    std::vector<std::string> dots;
    for (const PictureText& picture : pictures) dots.push_back(picture.dot);
    std::vector<std::string> svgs;
    const ::testing::AssertionResult rendered = render_as_well_formed_svg(dots, &svgs);
    EXPECT_TRUE(rendered);
    if (!rendered) {  // one picture at a time, to name the ones that fail
        for (const PictureText& picture : pictures)
            EXPECT_TRUE(render_as_well_formed_svg({picture.dot})) << picture.listed;
        return;
    }
    expect_steady_layout(program, pictures, svgs);
    expect_legible(program, pictures, svgs);
    JARYO_SKIP_WITHOUT(!find_chromium().empty(),
                       "Chromium to measure the pictures' texts (Debian: apt-get install chromium)");
    expect_no_texts_touching(program, pictures, svgs);
}

// The program's own build holds nothing of the picture runtime, not even the name of the
// variable it reads, which a drawing build that takes pictures does hold.
TEST_P(DrawingBuild, IsApartFromTheProgramsOwnBuild) {
    const RegisteredProgram& program = GetParam();
    EXPECT_EQ(file_bytes(program.path).find("JARYO_PICTURES"), std::string::npos);
    if (kWithoutPictures.count(program.name) == 0) {
        EXPECT_NE(file_bytes(drawing_build(program.path)).find("JARYO_PICTURES"), std::string::npos);
    }
}

TEST_P(DrawingBuild, EveryPictureHasACaptionAndThePalettesWords) {
    const RegisteredProgram& program = GetParam();
    std::vector<PictureText> pictures;
    jaryo::test::capture_output(
        [&] { pictures = jaryo::test::pictures_of_program(program.path, input_of(program)); });
    for (const PictureText& picture : pictures) {
        EXPECT_NE(caption_of(picture), "")
            << program.name << ": a picture without a caption: " << picture.listed;
        for (const std::string& entry : entries_off_the_palette(picture.dot))
            ADD_FAILURE() << program.name << " " << picture.listed.substr(0, 2)
                          << ": a legend entry that is none of the palette's meanings: " << entry;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, DrawingBuild, ::testing::ValuesIn(kRegisteredPrograms),
                         [](const ::testing::TestParamInfo<RegisteredProgram>& each) {
                             return std::string(each.param.name);
                         });

}  // namespace
