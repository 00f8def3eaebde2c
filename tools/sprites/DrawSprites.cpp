// Draws the interface's pictures, the game's own, into a sprites folder:
//
//     draw_sprites assets/sprites            # (re)writes every picture
//     draw_sprites --check assets/sprites    # fails, naming them, when the files differ from the drawing
//
// Coloured icons carry a dark edge so they read on the bright sky and on dark panels alike; the white
// ones (glove, settings, pause) are silhouettes for the interface to tint.

#include "tools/sprites/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <stb_image.h>
#include <string>
#include <string_view>

namespace {

using namespace Fendra::Tools;
using glm::vec2;

// Width and height of each picture in pixels; the coordinates below are written for this size.
constexpr int Size = 128;
constexpr float Edge = 4.0f;

// A shape with a dark edge around it, filled with a gradient from `light` at its top to `dark`.
void Sticker(Picture& picture, const Shape& shape, unsigned edge, unsigned light, unsigned dark, float top,
             float bottom) {
    // The grown shape goes down first and the fill covers its middle, leaving a ring `Edge` pixels
    // wide.
    picture.Fill(Grow(shape, Edge), Paint(Rgb(edge)));
    picture.Fill(shape, Paint(Rgb(light), Rgb(dark), top, bottom));
}

const glm::vec4 White = Rgb(0xFFFFFF);

void DrawIdle(Picture& picture) {
    const Shape disc = Circle({64, 64}, 56);
    Sticker(picture, disc, 0x1E3A8A, 0x60A5FA, 0x2563EB, 8, 120);
    const Shape bell = Union({
        Circle({64, 52}, 20),
        Polygon({{44, 52}, {84, 52}, {92, 84}, {36, 84}}),
        Box({64, 86}, {34, 5}, 4),
        Circle({64, 31}, 5),
    });
    // A faint rim one pixel wide, laid under the bell to set it off from the disc.
    picture.Fill(Grow(bell, 1.0f), Paint(Rgb(0x1E3A8A, 0.35f)));
    picture.Fill(bell, Paint(White));
    // Reaches from row 90 to 104, so it overlaps the bell's base, which ends at 91, and hangs out
    // below it.
    picture.Fill(Circle({64, 97}, 7), Paint(White));
}

void DrawWarning(Picture& picture) {
    // Growing rounds the corners and moves the sides out by 8: the top goes from row 22 to 14 and
    // the base from 106 to 114, the rows the gradient runs between.
    const Shape triangle = Grow(Polygon({{64, 22}, {112, 106}, {16, 106}}), 8);
    Sticker(picture, triangle, 0x7C2D12, 0xFDE047, 0xF59E0B, 14, 114);
    const glm::vec4 ink = Rgb(0x431407);
    picture.Fill(Capsule({64, 50}, {64, 78}, 6.5f), Paint(ink));
    picture.Fill(Circle({64, 95}, 7), Paint(ink));
}

// Two lobes and their outer tangents from the point at the bottom.
Shape Heart() {
    const vec2 tip(64, 114);
    const float radius = 27;
    const vec2 left(40, 46);
    const vec2 right(88, 46);
    // Of the two tangent points, the one farther out to the side `outwards` points to.
    const auto tangent = [&](vec2 centre, float outwards) {
        const vec2 toCentre = centre - tip;
        const float distance = glm::length(toCentre);
        // The radius meets the tangent at a right angle, so tip, centre and tangent point form a
        // right triangle with `distance` as its long side. Here that is about 72.1, the angle
        // about 22 degrees and `reach` about 66.9. The tip must lie outside the lobe, or asin and
        // sqrt have no real result.
        const float angle = std::asin(radius / distance);
        const float reach = std::sqrt(distance * distance - radius * radius);
        vec2 best = tip;
        for (const float side : {-1.0f, 1.0f}) {
            const float c = std::cos(angle * side);
            const float s = std::sin(angle * side);
            const vec2 direction = toCentre / distance;
            const vec2 point =
                tip + reach * vec2(direction.x * c - direction.y * s, direction.x * s + direction.y * c);
            // The first candidate replaces the starting tip, the second only if it lies farther
            // out. For the left lobe they are about (20, 64) and (67, 47), and the first stays.
            if (best == tip || (point.x - best.x) * outwards > 0.0f) best = point;
        }
        return best;
    };
    // The polygon runs through both centres, so it fills the space between the lobes and leaves
    // their round tops to the circles.
    return Union({Circle(left, radius), Circle(right, radius),
                  Polygon({tip, tangent(left, -1.0f), left, right, tangent(right, 1.0f)})});
}

void DrawHealth(Picture& picture) {
    Sticker(picture, Heart(), 0x881337, 0xFB7185, 0xE11D48, 20, 110);
    picture.Fill(Ellipse({40, 38}, {10, 7}), Paint(Rgb(0xFFFFFF, 0.75f)));
}

Shape Bolt() {
    // The gradient in DrawPower runs from 8 to 120, the highest and lowest corners here before
    // growing.
    return Grow(Polygon({{78, 8}, {30, 72}, {60, 72}, {48, 120}, {98, 52}, {68, 52}, {86, 8}}), 1.5f);
}

void DrawPower(Picture& picture) { Sticker(picture, Bolt(), 0x7C2D12, 0xFDE047, 0xF97316, 8, 120); }

void DrawStamina(Picture& picture) {
    const Shape body = Box({64, 70}, {30, 46}, 10);
    const Shape cap = Box({64, 20}, {13, 7}, 3);
    // Body and cap share one edge. With an edge of its own, the body would draw a dark line across
    // the cap, which it overlaps by three rows.
    picture.Fill(Grow(Union({body, cap}), Edge), Paint(Rgb(0x14532D)));
    picture.Fill(cap, Paint(Rgb(0x4ADE80)));
    picture.Fill(body, Paint(Rgb(0xDCFCE7)));
    for (int cell = 0; cell < 3; ++cell) {
        // Counts up from the bottom: centres at 94, 68 and 42, each cell 18 high with a gap of 8.
        const float y = 94.0f - 26.0f * static_cast<float>(cell);
        picture.Fill(Box({64, y}, {20, 9}, 3), Paint(Rgb(0x4ADE80), Rgb(0x16A34A), y - 9, y + 9));
    }
}

// One coin seen a little from above: its rim as a band, its face as an ellipse.
void StackedCoin(Picture& picture, vec2 centre) {
    const vec2 radii(34, 12);
    const float thickness = 10;
    // The lower ellipse rounds the rim's bottom, and the box joins it to the level of the face's
    // centre.
    const Shape side = Union({Ellipse(centre + vec2(0, thickness), radii),
                              Box(centre + vec2(0, thickness / 2), {radii.x, thickness / 2})});
    picture.Fill(Grow(Union({side, Ellipse(centre, radii)}), 3), Paint(Rgb(0x78350F)));
    picture.Fill(side, Paint(Rgb(0xD97706)));
    // Laid over the rim, so the upper half of the rim's shape is hidden and only the band below
    // the face shows.
    picture.Fill(Ellipse(centre, radii), Paint(Rgb(0xFDE68A), Rgb(0xF59E0B), centre.y - 12, centre.y + 12));
    picture.Fill(Outline(Ellipse(centre, radii - vec2(8, 3)), 2.5f), Paint(Rgb(0xB45309, 0.8f)));
}

void DrawReward(Picture& picture) {
    // Drawn from the bottom up, at rows 100, 82, 64 and 46, so each coin covers part of the one
    // below it.
    for (int coin = 0; coin < 4; ++coin) StackedCoin(picture, {52, 100 - 18.0f * static_cast<float>(coin)});
    // Drawn after the tall pile, so this one stands in front where they overlap.
    for (int coin = 0; coin < 2; ++coin) StackedCoin(picture, {84, 104 - 18.0f * static_cast<float>(coin)});
}

Shape Star(vec2 centre, float outer, float inner) {
    std::vector<vec2> corners;
    for (int i = 0; i < 10; ++i) {
        const float angle = glm::pi<float>() * static_cast<float>(i) / 5.0f;
        const float radius = i % 2 == 0 ? outer : inner;
        // With y pointing down, -cos makes angle 0 point up. Corners are 36 degrees apart and
        // alternate between the radii: around (64, 64) with 28 and 12, corner 0 is (64, 36) and
        // corner 5 is (64, 76).
        corners.push_back(centre + radius * vec2(std::sin(angle), -std::cos(angle)));
    }
    return Polygon(corners);
}

void DrawCoin(Picture& picture) {
    Sticker(picture, Circle({64, 64}, 56), 0x78350F, 0xFDE68A, 0xF59E0B, 8, 120);
    picture.Fill(Outline(Circle({64, 64}, 44), 4), Paint(Rgb(0xB45309, 0.85f)));
    // A slightly larger, darker star two pixels lower, laid first as the shadow of the next one.
    picture.Fill(Grow(Star({64, 66}, 28, 12), 1.5f), Paint(Rgb(0xB45309)));
    picture.Fill(Star({64, 64}, 28, 12), Paint(Rgb(0xFEF3C7), Rgb(0xFCD34D), 36, 92));
}

void DrawGlove(Picture& picture) {
    const Shape mitt = Union({Ellipse({70, 46}, {40, 36}), Box({66, 70}, {34, 16}, 14)});
    const Shape thumb = Capsule({32, 50}, {40, 72}, 13);
    const Shape cuff = Box({62, 101}, {29, 15}, 5);
    // The second seam covers rows 85 to 89, across the line at 86 where mitt and cuff meet.
    const Shape seams = Union({Capsule({44, 50}, {52, 76}, 2), Capsule({28, 87}, {96, 87}, 2)});
    // The seams are cut out and stay transparent; drawn in a colour, they would be tinted along
    // with the rest.
    picture.Fill(Subtract(Union({mitt, thumb, cuff}), seams), Paint(White));
}

void DrawSettings(Picture& picture) {
    const vec2 centre(64, 64);
    // One tooth at the top, repeated every 45 degrees. It spans rows 6 to 30 and the disc begins
    // at 24, so its foot is sunk into the disc and no gap shows.
    const Shape teeth = AroundCentre(centre, 8, Box(centre + vec2(0, -46), {10, 12}, 3));
    const Shape gear = Subtract(Union({Circle(centre, 40), teeth}), Circle(centre, 17));
    picture.Fill(gear, Paint(White));
}

void DrawPause(Picture& picture) {
    picture.Fill(Union({Box({44, 64}, {14, 44}, 6), Box({84, 64}, {14, 44}, 6)}), Paint(White));
}

struct Sprite {
    std::string_view name;
    void (*draw)(Picture&);
};

// Both writing and checking go through this table; a name here plus `.png` is the file's name.
constexpr Sprite Sprites[] = {
    {"Icon_Idle", DrawIdle},   {"Icon_Warning", DrawWarning}, {"Icon_Health", DrawHealth},
    {"Icon_Power", DrawPower}, {"Icon_Stamina", DrawStamina}, {"Icon_Reward", DrawReward},
    {"Icon_Coin", DrawCoin},   {"Icon_Glove", DrawGlove},     {"Icon_Settings", DrawSettings},
    {"Icon_Pause", DrawPause},
};

bool SameAsFile(const Picture& picture, const std::filesystem::path& file) {
    int width = 0, height = 0, channels = 0;
    // Asks for four channels whatever the file holds, to match the RGBA of `Bytes`. Decoded pixels
    // are compared, so the PNG's compression doesn't matter.
    unsigned char* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
    // A missing or unreadable file counts as different.
    if (!pixels) return false;
    const std::vector<unsigned char> drawn = picture.Bytes();
    // The size is tested first because std::equal reads as many bytes from `pixels` as `drawn`
    // holds.
    const bool same =
        width == picture.Size() && height == picture.Size() && std::equal(drawn.begin(), drawn.end(), pixels);
    stbi_image_free(pixels);
    return same;
}

} // namespace

int main(int argc, char** argv) {
    const bool check = argc == 3 && std::string_view(argv[1]) == "--check";
    if (argc != 2 && !check) {
        std::fprintf(stderr, "usage: draw_sprites [--check] <sprites folder>\n");
        return 2;
    }
    // The folder comes last in both forms of the command.
    const std::filesystem::path folder = argv[argc - 1];
    int failures = 0;
    for (const Sprite& sprite : Sprites) {
        Picture picture(Size);
        sprite.draw(picture);
        const std::filesystem::path file = folder / (std::string(sprite.name) + ".png");
        // A failure is reported and counted but doesn't end the loop, so one run names each
        // picture concerned.
        if (check ? !SameAsFile(picture, file) : !picture.SavePng(file)) {
            std::fprintf(stderr, "draw_sprites: %s %s\n", file.c_str(),
                         check ? "differs from its drawing; run draw_sprites on the folder"
                               : "could not be written");
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
