/*
 * Keeps each frame's draws instead of running them when the software renderer draws one to one
 * into the window's surface, and at the flip redraws only the tiles whose draws changed since the
 * previous frame. SubmitDraw stores each draw with a hash, the pixels it may touch and whether it
 * can be clipped. FlushDraws or FinishFrame then hash the draws into 32-pixel tiles, compare those
 * hashes with the last frame's, and widen the marked set for draws that cannot be clipped. Then
 * either every draw runs whole, or each touched draw runs clipped to merged rectangles. All
 * recording state lives in one file-level Recorder: a frame opens on the first call that needs it
 * and is closed by FinishFrame. Texture, renderer and read-back hooks flush the kept draws before
 * anything those draws depend on changes, and after a flush the rest of the frame runs directly.
 */
#include "platform/render_damage.h"

#include "platform/display_internal.h"
#include "platform/render.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace platform::detail {

namespace {

// Tile side in pixels, the grain of the tile hashes and of the changed-tile masks: a 640 by 480
// screen is 20 by 15 tiles.
constexpr int kTile = 32;
constexpr int kMaxColumns = 64; // one bit a column in a row mask
// The mask array holds this many rows, so CanTrack turns down any screen taller or wider than 64
// tiles (2048 pixels).
constexpr int kMaxRows = 64;
// Past this share of tiles (in percent), drawing everything uncut is cheaper.
constexpr int kWholeFramePercent = 75;

// One recorded draw. It holds a hash of everything that sets its pixels, and cuttable tells
// whether running it clipped to part of its area gives the same pixels there as running it whole.
struct KeptDraw {
    ScreenDraw draw;
    SDL_Rect bounds{}; // the pixels it may touch, within the screen and its clip
    uint64_t hash = 0;
    bool cuttable = false;
};

// The set of tiles to draw again, one bit per column in each row's word. The range methods take
// inclusive column and row bounds, and callers keep those bounds inside the grid.
struct TileGrid {
    int columns = 0;
    int rows = 0;
    std::array<uint64_t, kMaxRows> mask{}; // tiles to draw again

    bool Any(int c0, int r0, int c1, int r1) const {
        const uint64_t bits = Span(c0, c1);
        for (int r = r0; r <= r1; ++r) {
            if (mask[r] & bits) {
                return true;
            }
        }
        return false;
    }
    bool All(int c0, int r0, int c1, int r1) const {
        const uint64_t bits = Span(c0, c1);
        for (int r = r0; r <= r1; ++r) {
            if ((mask[r] & bits) != bits) {
                return false;
            }
        }
        return true;
    }
    void Set(int c0, int r0, int c1, int r1) {
        const uint64_t bits = Span(c0, c1);
        for (int r = r0; r <= r1; ++r) {
            mask[r] |= bits;
        }
    }
    // Only the first rows words are counted. Columns past the grid are never set, because every
    // range comes from the grid itself or from bounds cut to the screen.
    int Count() const {
        int count = 0;
        for (int r = 0; r < rows; ++r) {
            count += __builtin_popcountll(mask[r]);
        }
        return count;
    }
    // Gives bits c0 through c1 inclusive. When c1 is 63 or more, shifting by c1 + 1 would shift by
    // 64, so all bits are taken instead. Example: Span(2, 4) is 0b11100.
    static uint64_t Span(int c0, int c1) {
        const uint64_t upTo = c1 >= 63 ? ~uint64_t{0} : (uint64_t{1} << (c1 + 1)) - 1;
        return upTo & ~((uint64_t{1} << c0) - 1);
    }
};

// Holds state that lasts across frames (previous tile hashes, surface, version counter, last
// damage) and state for one frame (kept draws and shape data).
struct Recorder {
    bool enabled = true;
    // Set by OpenFrame on the first draw or query of a frame and cleared by ClearFrame, so
    // tracking is decided once per frame.
    bool frameOpen = false;
    bool tracking = false; // this frame's draws are kept
    bool flushed = false;  // the kept draws ran already; the rest run as they come
    // True only while previousTiles describes what the window's surface holds now. A change of
    // surface, size or tracking clears it, so the next frame is drawn whole.
    bool havePrevious = false;
    bool unkept = false; // something drew past the recorder this frame
    // The logical screen size taken when the frame opened. Bounds, grids and tile counts all use
    // it.
    int width = 0, height = 0;
    SDL_Surface* surface = nullptr; // the window's picture the last frames went to
    std::vector<KeptDraw> draws;
    // The triangles of every kept shape in this frame, appended in submit order. Each shape's draw
    // finds its slice through its source rectangle.
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    // Row-major tile hashes of the last finished frame and of this one. FinishFrame swaps the two.
    std::vector<uint64_t> previousTiles;
    std::vector<uint64_t> tiles;
    // Starts at 1, so the version 0 that TextureVersion gives a null texture is never handed out.
    uint64_t nextVersion = 1;
    DamageCount lastDamage;
};

Recorder recorder;

// Folds one value into a running hash. Order matters, so the same values mixed in another order
// give another hash.
uint64_t Mix(uint64_t hash, uint64_t value) {
    hash ^= value + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
    return hash * 0xFF51AFD7ED558CCDull;
}

// The float's raw bit pattern, so 0.0 and -0.0, or any two floats that differ in one bit, hash
// differently.
uint64_t Bits(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

uint64_t RectHash(uint64_t hash, const SDL_Rect& r) {
    return Mix(Mix(Mix(Mix(hash, static_cast<uint32_t>(r.x)), static_cast<uint32_t>(r.y)),
                   static_cast<uint32_t>(r.w)),
               static_cast<uint32_t>(r.h));
}

// A texture carries the version of its contents as its user data: a new texture, even one at
// the address of a destroyed one, has a version never seen before.
uint64_t TextureVersion(SDL_Texture* texture) {
    return texture ? reinterpret_cast<uintptr_t>(SDL_GetTextureUserData(texture)) : 0;
}

// Covers every field that sets the draw's pixels, including the texture's address and its content
// version, so a texture updated in place changes the hash. Source and clip are mixed in only when
// they are used, so leftover values in unused fields cause no redraw.
uint64_t DrawHash(const ScreenDraw& d) {
    uint64_t h = Mix(static_cast<uint64_t>(d.kind), reinterpret_cast<uintptr_t>(d.texture));
    h = Mix(h, TextureVersion(d.texture));
    h = Mix(h, d.hasSource ? 1 : 0);
    if (d.hasSource) {
        h = RectHash(h, d.source);
    }
    h = Mix(Mix(Mix(Mix(h, Bits(d.target.x)), Bits(d.target.y)), Bits(d.target.w)),
            Bits(d.target.h));
    h = Mix(Mix(Mix(Mix(h, Bits(d.angle)), Bits(d.centre.x)), Bits(d.centre.y)), d.flip);
    h = Mix(h, (uint64_t{d.colour.r} << 24) | (uint64_t{d.colour.g} << 16) |
                   (uint64_t{d.colour.b} << 8) | d.colour.a);
    h = Mix(Mix(h, static_cast<uint64_t>(d.blend)), d.hasClip ? 1 : 0);
    if (d.hasClip) {
        h = RectHash(h, d.clip);
    }
    return h;
}

// Adds each vertex position and colour and every index. Texture coordinates are left out because
// Run draws shapes with no texture.
uint64_t ShapeHash(uint64_t hash, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                   int indexCount) {
    for (int i = 0; i < vertexCount; ++i) {
        const SDL_Vertex& v = vertices[i];
        hash = Mix(Mix(hash, Bits(v.position.x)), Bits(v.position.y));
        hash = Mix(hash, (uint64_t{v.color.r} << 24) | (uint64_t{v.color.g} << 16) |
                             (uint64_t{v.color.b} << 8) | v.color.a);
    }
    for (int i = 0; i < indexCount; ++i) {
        hash = Mix(hash, static_cast<uint32_t>(indices[i]));
    }
    return hash;
}

// Empty inputs or no overlap give a zero-sized rectangle, which TilesOf treats as covering no
// tiles.
SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    if (!SDL_IntersectRect(&a, &b, &out)) {
        return SDL_Rect{0, 0, 0, 0};
    }
    return out;
}

// The smallest whole-pixel rectangle holding (x0, y0)-(x1, y1), widened by margin.
SDL_Rect Around(float x0, float y0, float x1, float y1, int margin) {
    const int left = static_cast<int>(std::floor(std::min(x0, x1))) - margin;
    const int top = static_cast<int>(std::floor(std::min(y0, y1))) - margin;
    const int right = static_cast<int>(std::ceil(std::max(x0, x1))) + margin;
    const int bottom = static_cast<int>(std::ceil(std::max(y0, y1))) + margin;
    // Example: (10.5, 4) to (20.2, 9) with margin 1 gives left 9, top 3, right 22, bottom 10, so
    // {9, 3, 13, 7}.
    return SDL_Rect{left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

// The size a copy reads from: its source rectangle, or the whole texture when it has none.
SDL_Point SourceSize(const ScreenDraw& d) {
    if (d.hasSource) {
        return SDL_Point{d.source.w, d.source.h};
    }
    int w = 0, h = 0;
    SDL_QueryTexture(d.texture, nullptr, nullptr, &w, &h);
    return SDL_Point{w, h};
}

// A copy is cut exactly when SDL copies it pixel for pixel (the renderer takes whole pixels of
// the target rectangle); a filled rectangle always is.
bool Cuttable(const ScreenDraw& d) {
    switch (d.kind) {
    case ScreenDraw::Kind::Fill:
        return true;
    case ScreenDraw::Kind::Copy: {
        const SDL_Point size = SourceSize(d);
        // The target size is truncated to whole pixels. A 64 by 32 source onto a 64.5 by 32 target
        // is cut; onto 64 by 33 it is not.
        return static_cast<int>(d.target.w) == size.x && static_cast<int>(d.target.h) == size.y;
    }
    default:
        return false;
    }
}

// Turns the four target corners by angle degrees about the target's position plus centre and takes
// their box. The box starts from the turning point itself, so it always includes that point, and
// Around widens it by 3 pixels. A 10 by 20 target turned 90 degrees about its middle gives a box
// about 20 wide and 10 high before that margin.
SDL_Rect TurnedBounds(const ScreenDraw& d) {
    const float radians = d.angle * static_cast<float>(M_PI) / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians);
    const float cx = d.target.x + d.centre.x, cy = d.target.y + d.centre.y;
    float minX = cx, minY = cy, maxX = cx, maxY = cy;
    for (int corner = 0; corner < 4; ++corner) {
        const float px = d.target.x + ((corner & 1) ? d.target.w : 0) - cx;
        const float py = d.target.y + ((corner & 2) ? d.target.h : 0) - cy;
        const float x = cx + px * c - py * s, y = cy + px * s + py * c;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    return Around(minX, minY, maxX, maxY, 3);
}

// The box of all vertex positions, widened by 2 pixels. With no vertices it is empty, so the shape
// touches no tiles.
SDL_Rect ShapeBounds(const SDL_Vertex* vertices, int count) {
    if (count <= 0) {
        return SDL_Rect{0, 0, 0, 0};
    }
    float minX = vertices[0].position.x, maxX = minX;
    float minY = vertices[0].position.y, maxY = minY;
    for (int i = 1; i < count; ++i) {
        minX = std::min(minX, vertices[i].position.x);
        maxX = std::max(maxX, vertices[i].position.x);
        minY = std::min(minY, vertices[i].position.y);
        maxY = std::max(maxY, vertices[i].position.y);
    }
    return Around(minX, minY, maxX, maxY, 2);
}

// The pixels a draw may change: a box per kind, cut to the screen and then to the draw's own clip.
// A line keeps its end point in target w and h, so its box spans both points. Because of these
// cuts, every later tile range lies on the grid.
SDL_Rect Bounds(const ScreenDraw& d, const SDL_Vertex* vertices, int vertexCount) {
    SDL_Rect bounds{};
    switch (d.kind) {
    case ScreenDraw::Kind::Copy:
    case ScreenDraw::Kind::Fill:
        bounds =
            Around(d.target.x, d.target.y, d.target.x + d.target.w, d.target.y + d.target.h, 1);
        break;
    case ScreenDraw::Kind::CopyTurned:
        bounds = TurnedBounds(d);
        break;
    case ScreenDraw::Kind::Line:
        bounds = Around(d.target.x, d.target.y, d.target.w, d.target.h, 2);
        break;
    case ScreenDraw::Kind::Shape:
        bounds = ShapeBounds(vertices, vertexCount);
        break;
    }
    bounds = Intersection(bounds, SDL_Rect{0, 0, recorder.width, recorder.height});
    return d.hasClip ? Intersection(bounds, d.clip) : bounds;
}

// ---- running a draw ----

// Drawn as it comes, a draw finds the renderer's clip set to its own already.
void Run(const KeptDraw& kept, const SDL_Rect* cut, bool setClip) {
    SDL_Renderer* renderer = ActiveRenderer();
    const ScreenDraw& d = kept.draw;
    // A cut replaces the draw's own clip. RunCut only passes cuts inside the draw's bounds, and
    // those already lie inside its clip, so a cut never widens it.
    if (cut) {
        SDL_RenderSetClipRect(renderer, cut);
    } else if (setClip) {
        // With no cut, setClip restores this draw's clip or removes it, since an earlier cut draw
        // may have left its own clip on the renderer.
        SDL_RenderSetClipRect(renderer, d.hasClip ? &d.clip : nullptr);
    }
    switch (d.kind) {
    case ScreenDraw::Kind::Copy:
    case ScreenDraw::Kind::CopyTurned:
        // Tint, alpha and blend are kept on the texture, so they are set again before every copy.
        // Several draws sharing one texture each get their own values in turn.
        SDL_SetTextureColorMod(d.texture, d.colour.r, d.colour.g, d.colour.b);
        SDL_SetTextureAlphaMod(d.texture, d.colour.a);
        SDL_SetTextureBlendMode(d.texture, d.blend);
        if (d.kind == ScreenDraw::Kind::Copy) {
            SDL_RenderCopyF(renderer, d.texture, d.hasSource ? &d.source : nullptr, &d.target);
        } else {
            SDL_RenderCopyExF(renderer, d.texture, d.hasSource ? &d.source : nullptr, &d.target,
                              d.angle, &d.centre, static_cast<SDL_RendererFlip>(d.flip));
        }
        break;
    case ScreenDraw::Kind::Fill:
        SDL_SetRenderDrawBlendMode(renderer, d.blend);
        SDL_SetRenderDrawColor(renderer, d.colour.r, d.colour.g, d.colour.b, d.colour.a);
        SDL_RenderFillRectF(renderer, &d.target);
        break;
    case ScreenDraw::Kind::Line:
        SDL_SetRenderDrawBlendMode(renderer, d.blend);
        SDL_SetRenderDrawColor(renderer, d.colour.r, d.colour.g, d.colour.b, d.colour.a);
        SDL_RenderDrawLineF(renderer, d.target.x, d.target.y, d.target.w, d.target.h);
        break;
    case ScreenDraw::Kind::Shape:
        SDL_SetRenderDrawBlendMode(renderer, d.blend);
        // Draws with no texture from the frame's shared buffers. When tracking, those buffers stay
        // filled until ClearFrame; when not tracking, they are emptied once SubmitDraw has run the
        // shape.
        SDL_RenderGeometry(renderer, nullptr, recorder.vertices.data() + d.source.x, d.source.y,
                           recorder.indices.data() + d.source.w, d.source.h);
        break;
    }
}

// Sets the clip back to the viewport reported by GetViewport, or to none when the viewport covers
// the whole screen, so draws run as they come after a flush find the clip they would have had.
void RestoreClip() {
    int x = 0, y = 0, w = 0, h = 0;
    GetViewport(x, y, w, h);
    SDL_Renderer* renderer = ActiveRenderer();
    if (x <= 0 && y <= 0 && x + w >= recorder.width && y + h >= recorder.height) {
        SDL_RenderSetClipRect(renderer, nullptr);
    } else {
        SDL_Rect clip{x, y, std::max(w, 0), std::max(h, 0)};
        SDL_RenderSetClipRect(renderer, &clip);
    }
}

// ---- tiles ----

struct TileRange {
    // Inclusive tile bounds. The defaults, with ends below starts, make an empty range whose loops
    // run zero times.
    int c0 = 0, r0 = 0, c1 = -1, r1 = -1;
    bool Empty() const { return c1 < c0 || r1 < r0; }
};

// Gives the tiles holding the first through last pixel (x + w - 1). Example: {30, 0, 40, 10}
// covers columns 0 to 2 and row 0. Bounds are already cut to the screen, so no division sees a
// negative x.
TileRange TilesOf(const SDL_Rect& r) {
    if (r.w <= 0 || r.h <= 0) {
        return TileRange{};
    }
    return TileRange{r.x / kTile, r.y / kTile, (r.x + r.w - 1) / kTile, (r.y + r.h - 1) / kTile};
}

// Rounds partial tiles up: a 650-pixel width gives 21 columns.
TileGrid NewGrid() {
    TileGrid grid;
    grid.columns = (recorder.width + kTile - 1) / kTile;
    grid.rows = (recorder.height + kTile - 1) / kTile;
    return grid;
}

// Every tile starts from the same seed and folds in, in draw order, the hash of each kept draw
// whose bounds touch it. A tile's hash therefore changes when any draw over it changes, appears,
// disappears or moves in the order.
void HashTiles(size_t drawCount) {
    const TileGrid grid = NewGrid();
    recorder.tiles.assign(static_cast<size_t>(grid.columns) * grid.rows, 0x51ED270B27A2C1ull);
    for (size_t i = 0; i < drawCount; ++i) {
        const KeptDraw& kept = recorder.draws[i];
        const TileRange t = TilesOf(kept.bounds);
        for (int r = t.r0; r <= t.r1; ++r) {
            for (int c = t.c0; c <= t.c1; ++c) {
                uint64_t& tile = recorder.tiles[static_cast<size_t>(r) * grid.columns + c];
                tile = Mix(tile, kept.hash);
            }
        }
    }
}

// Marks the tiles whose hash differs from the last frame. With no usable previous frame, or a
// different tile count, every tile is marked and the frame is drawn whole.
TileGrid ChangedTiles() {
    TileGrid grid = NewGrid();
    const bool comparable =
        recorder.havePrevious && recorder.previousTiles.size() == recorder.tiles.size();
    for (int r = 0; r < grid.rows; ++r) {
        for (int c = 0; c < grid.columns; ++c) {
            const size_t index = static_cast<size_t>(r) * grid.columns + c;
            if (!comparable || recorder.tiles[index] != recorder.previousTiles[index]) {
                grid.Set(c, r, c, r);
            }
        }
    }
    return grid;
}

// Draws that are never cut are drawn whole wherever they meet a changed tile.
void WidenForUncutDraws(TileGrid& grid, size_t drawCount) {
    // Repeats until a whole pass sets nothing, because a draw handled early in a pass can meet
    // tiles marked later in that pass. Example: draw A over tiles 1-2 and then draw B over tiles
    // 0-1, with tile 0 changed. The first pass skips A and marks 0-1 for B; the second pass finds
    // A meeting tile 1 and marks 1-2.
    bool widened = true;
    while (widened) {
        widened = false;
        for (size_t i = 0; i < drawCount; ++i) {
            const KeptDraw& kept = recorder.draws[i];
            const TileRange t = TilesOf(kept.bounds);
            // Skips cuttable draws (they are clipped later), draws on no tiles, draws meeting no
            // marked tile, and draws already wholly marked. That last case is what lets the loop
            // end.
            if (kept.cuttable || t.Empty() || !grid.Any(t.c0, t.r0, t.c1, t.r1) ||
                grid.All(t.c0, t.r0, t.c1, t.r1)) {
                continue;
            }
            grid.Set(t.c0, t.r0, t.c1, t.r1);
            widened = true;
        }
    }
}

// The marked tiles as few rectangles: runs along each row, joined with the same run of the row
// above.
std::vector<SDL_Rect> Rectangles(const TileGrid& grid) {
    std::vector<SDL_Rect> done;
    std::vector<SDL_Rect> open;
    for (int r = 0; r < grid.rows; ++r) {
        std::vector<SDL_Rect> next;
        for (int c = 0; c < grid.columns;) {
            if (!(grid.mask[r] >> c & 1)) {
                ++c;
                continue;
            }
            int end = c;
            while (end + 1 < grid.columns && (grid.mask[r] >> (end + 1) & 1)) {
                ++end;
            }
            SDL_Rect run{c * kTile, r * kTile, (end - c + 1) * kTile, kTile};
            // Joins only with an open rectangle from the row above that has the same left edge and
            // width. Other runs start rectangles of their own, so each marked tile lands in
            // exactly one rectangle. Example: columns 2-4 marked in rows 0 and 1 give {64, 0, 96,
            // 64}.
            auto above = std::find_if(open.begin(), open.end(), [&](const SDL_Rect& o) {
                return o.x == run.x && o.w == run.w;
            });
            if (above != open.end()) {
                run.y = above->y;
                run.h = above->h + kTile;
                open.erase(above);
            }
            next.push_back(run);
            c = end + 1;
        }
        // Open rectangles not continued in this row are finished.
        done.insert(done.end(), open.begin(), open.end());
        open = std::move(next);
    }
    done.insert(done.end(), open.begin(), open.end());
    const SDL_Rect screen{0, 0, recorder.width, recorder.height};
    // The last column or row of tiles may reach past the screen edge, so every rectangle is cut to
    // the screen.
    for (SDL_Rect& rect : done) {
        rect = Intersection(rect, screen);
    }
    return done;
}

// Runs the draw once for each rectangle it overlaps, clipped to that overlap. The rectangles never
// overlap one another, so a translucent draw never blends twice onto one pixel.
void RunCut(const KeptDraw& kept, const std::vector<SDL_Rect>& rectangles) {
    for (const SDL_Rect& rect : rectangles) {
        SDL_Rect cut = Intersection(rect, kept.bounds);
        if (cut.w > 0 && cut.h > 0) {
            Run(kept, &cut, true);
        }
    }
}

// Draws the first drawCount kept draws where the tiles changed since the last frame.
void DrawChanges(size_t drawCount) {
    HashTiles(drawCount);
    TileGrid grid = ChangedTiles();
    WidenForUncutDraws(grid, drawCount);
    // lastDamage is recorded even when nothing turns out to need drawing.
    const int total = grid.columns * grid.rows;
    const int changed = grid.Count();
    recorder.lastDamage = DamageCount{changed, total};
    if (changed == 0) {
        return;
    }
    // At 75 percent of tiles or more, every draw runs once whole instead of in pieces. Example:
    // with 300 tiles, 225 changed gives 22500 >= 22500, so the whole frame is drawn.
    if (changed * 100 >= total * kWholeFramePercent) {
        for (size_t i = 0; i < drawCount; ++i) {
            Run(recorder.draws[i], nullptr, true);
        }
    } else {
        const std::vector<SDL_Rect> rectangles = Rectangles(grid);
        for (size_t i = 0; i < drawCount; ++i) {
            const KeptDraw& kept = recorder.draws[i];
            const TileRange t = TilesOf(kept.bounds);
            // A draw that meets no marked tile is skipped; its pixels from the last frame are
            // still on the surface.
            if (t.Empty() || !grid.Any(t.c0, t.r0, t.c1, t.r1)) {
                continue;
            }
            if (kept.cuttable) {
                RunCut(kept, rectangles);
            } else {
                // Every tile under an uncut draw is already marked, so the draws beneath and above
                // it are redrawn over its whole area too.
                Run(kept, nullptr, true);
            }
        }
    }
    RestoreClip();
}

// The software renderer showing the logical screen one to one, drawing to the window.
bool CanTrack() {
    SDL_Renderer* renderer = ActiveRenderer();
    // Not tracked when turned off, with no renderer, or while drawing into a texture target.
    if (!recorder.enabled || !renderer || SDL_GetRenderTarget(renderer) != nullptr) {
        return false;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) == 0) {
        return false;
    }
    int outW = 0, outH = 0;
    float sx = 0, sy = 0;
    SDL_Rect view{};
    SDL_GetRendererOutputSize(renderer, &outW, &outH);
    SDL_RenderGetScale(renderer, &sx, &sy);
    SDL_RenderGetViewport(renderer, &view);
    const int w = LogicalWidth(), h = LogicalHeight();
    // Output size must equal the logical size, at scale 1 with the viewport at the origin, so
    // logical pixels are window pixels. The grid must also fit the 64 by 64 masks.
    if (outW != w || outH != h || sx != 1.0f || sy != 1.0f || view.x != 0 || view.y != 0 ||
        w <= 0 || h <= 0 || (w + kTile - 1) / kTile > kMaxColumns ||
        (h + kTile - 1) / kTile > kMaxRows) {
        return false;
    }
    // A window whose picture was made anew (resized and back) keeps nothing of the last frame.
    SDL_Surface* surface = ActiveWindow() ? SDL_GetWindowSurface(ActiveWindow()) : nullptr;
    if (!surface) {
        return false;
    }
    // A different surface pointer means the window's picture is new, so the last frame's tile
    // hashes say nothing about it.
    if (surface != recorder.surface) {
        recorder.surface = surface;
        recorder.havePrevious = false;
    }
    return true;
}

// Decides once per frame whether to track. A frame that is not tracked, or a size change since the
// last frame, drops the previous tile hashes.
void OpenFrame() {
    recorder.frameOpen = true;
    recorder.flushed = false;
    recorder.tracking = CanTrack();
    const int w = LogicalWidth(), h = LogicalHeight();
    if (!recorder.tracking || w != recorder.width || h != recorder.height) {
        recorder.havePrevious = false;
    }
    recorder.width = w;
    recorder.height = h;
}

// Drops the kept draws and shape data. previousTiles, havePrevious and lastDamage stay for the
// next frame.
void ClearFrame() {
    recorder.draws.clear();
    recorder.vertices.clear();
    recorder.indices.clear();
    recorder.frameOpen = false;
    recorder.flushed = false;
    recorder.unkept = false;
}

bool Uses(SDL_Texture* texture) {
    return std::any_of(recorder.draws.begin(), recorder.draws.end(),
                       [&](const KeptDraw& kept) { return kept.draw.texture == texture; });
}

} // namespace

// Opens the frame if needed, then either runs the draw at once or keeps it with its hash, bounds
// and cuttable flag. Draws kept after a flush also run at once, but they still enter the tile
// hashes that FinishFrame computes.
void SubmitDraw(const ScreenDraw& draw, const SDL_Vertex* vertices, int vertexCount,
                const int* indices, int indexCount) {
    if (!ActiveRenderer()) {
        return;
    }
    if (!recorder.frameOpen) {
        OpenFrame();
    }
    KeptDraw kept;
    kept.draw = draw;
    if (draw.kind == ScreenDraw::Kind::Shape) {
        // The triangles are copied into the frame's buffers, and source is rewritten to hold
        // offsets and counts, so the kept draw refers to no caller pointer.
        kept.draw.source =
            SDL_Rect{static_cast<int>(recorder.vertices.size()), std::max(vertexCount, 0),
                     static_cast<int>(recorder.indices.size()), std::max(indexCount, 0)};
        recorder.vertices.insert(recorder.vertices.end(), vertices, vertices + vertexCount);
        recorder.indices.insert(recorder.indices.end(), indices, indices + indexCount);
    }
    if (!recorder.tracking) {
        // Not tracking: the draw runs now under whatever clip the renderer has, and nothing is
        // kept.
        Run(kept, nullptr, false);
        recorder.vertices.clear();
        recorder.indices.clear();
        return;
    }
    kept.hash = DrawHash(draw);
    if (draw.kind == ScreenDraw::Kind::Shape) {
        kept.hash = ShapeHash(kept.hash, vertices, vertexCount, indices, indexCount);
    }
    kept.bounds = Bounds(draw, vertices, vertexCount);
    kept.cuttable = Cuttable(draw);
    recorder.draws.push_back(kept);
    // After a flush, the draw runs now without setting a clip, just as an untracked draw would.
    if (recorder.flushed) {
        Run(recorder.draws.back(), nullptr, false);
    }
}

bool KeepingDraws() {
    if (!ActiveRenderer()) {
        return false;
    }
    if (!recorder.frameOpen) {
        OpenFrame();
    }
    return recorder.tracking;
}

// Runs the kept draws once, redrawing only the changed tiles, and marks the frame flushed. It does
// nothing with no open frame, an untracked frame, or a frame already flushed.
void FlushDraws() {
    if (!recorder.frameOpen || !recorder.tracking || recorder.flushed) {
        return;
    }
    if (ActiveRenderer()) {
        DrawChanges(recorder.draws.size());
    }
    recorder.flushed = true;
}

void FinishFrame() {
    if (!recorder.frameOpen) {
        OpenFrame(); // a frame without draws still counts as one
    }
    if (recorder.tracking && ActiveRenderer()) {
        // Once flushed, the drawing is done. Only the hashes of this frame's draws, including
        // those that ran after the flush, are computed for the next comparison.
        if (recorder.flushed) {
            HashTiles(recorder.draws.size());
        } else {
            DrawChanges(recorder.draws.size());
        }
        recorder.previousTiles.swap(recorder.tiles);
        // Draws past the recorder leave pixels the hashes do not describe, so the next frame is
        // drawn whole.
        recorder.havePrevious = !recorder.unkept;
    } else {
        recorder.havePrevious = false;
    }
    ClearFrame();
}

void ForgetLastFrame() {
    FlushDraws();
    recorder.havePrevious = false;
}

void DrawsPastTheRecorder() {
    if (!recorder.frameOpen) {
        OpenFrame();
    }
    FlushDraws();
    recorder.unkept = true;
}

void RendererClosing() {
    FlushDraws();
    ClearFrame();
    recorder.havePrevious = false;
    recorder.surface = nullptr;
}

void TextureMade(SDL_Texture* texture) {
    if (texture) {
        // Stores a fresh version as the texture's user data. Draws of the texture then hash
        // differently from any frame that saw its old contents.
        SDL_SetTextureUserData(
            texture, reinterpret_cast<void*>(static_cast<uintptr_t>(recorder.nextVersion++)));
    }
}

void TextureChanging(SDL_Texture* texture) {
    // Kept draws that use the texture run with its old contents before it changes; then it gets a
    // new version.
    if (recorder.frameOpen && Uses(texture)) {
        FlushDraws();
    }
    TextureMade(texture);
}

void TextureGoing(SDL_Texture* texture) {
    if (recorder.frameOpen && Uses(texture)) {
        FlushDraws();
    }
}

void SetDrawOnlyChanges(bool on) {
    // Flushes first, so draws already kept run under the old setting.
    FlushDraws();
    recorder.enabled = on;
    recorder.havePrevious = false;
}

DamageCount LastFrameDamage() {
    return recorder.lastDamage;
}

} // namespace platform::detail
