#include "view/odds.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <utility>
#include <vector>

namespace vorlane {
namespace {

using Count = std::uint64_t;

constexpr int kLongest = 5;
static_assert(std::all_of(kFleet.begin(), kFleet.end(),
                          [](const ShipClass& s) { return s.length >= 2 && s.length <= kLongest; }),
              "a ship lies along a line or down a column, two ways for each cell it starts at");
// The live hits are numbered in a 32-bit set: a board with more of them
// than the afloat ships have cells is turned away before.
static_assert([] {
    int cells = 0;
    for (const ShipClass& s : kFleet) cells += s.length;
    return cells < 32;
}());

// A set of cells, one bit each: cells 0..63 in the low word.
struct CellSet {
    std::uint64_t Low = 0, High = 0;

    void Add(int cell) { (cell < 64 ? Low : High) |= std::uint64_t{1} << (cell % 64); }
    bool Has(int cell) const { return ((cell < 64 ? Low : High) >> (cell % 64)) & 1; }
    bool Meets(const CellSet& o) const { return ((Low & o.Low) | (High & o.High)) != 0; }
    CellSet& operator|=(const CellSet& o) {
        Low |= o.Low;
        High |= o.High;
        return *this;
    }
    friend CellSet operator|(CellSet a, const CellSet& b) { return a |= b; }
};

// One way a ship can lie on the board: its cells as a set and as a list.
struct Place {
    CellSet Cells;
    std::array<std::uint8_t, kLongest> List{};
    int Length = 0;
};

std::vector<Place> PlacesOfLength(int length) {
    std::vector<Place> places;
    for (const bool along : {true, false}) {
        for (int line = 0; line < kOddsBoardSide; ++line) {
            for (int start = 0; start + length <= kOddsBoardSide; ++start) {
                Place p;
                p.Length = length;
                for (int k = 0; k < length; ++k) {
                    const int row = along ? line : start + k;
                    const int column = along ? start + k : line;
                    const int cell = row * kOddsBoardSide + column;
                    p.Cells.Add(cell);
                    p.List[k] = static_cast<std::uint8_t>(cell);
                }
                places.push_back(p);
            }
        }
    }
    return places;
}

// Every way a ship of each length can lie on an empty board.
const std::vector<Place>& PlacesOf(int length) {
    static const auto table = [] {
        std::array<std::vector<Place>, kLongest + 1> t;
        for (int length = 2; length <= kLongest; ++length) t[length] = PlacesOfLength(length);
        return t;
    }();
    return table[length];
}

// Where each ship lies in a placement, as the index of its place among the
// ship's places on this board; kNowhere while it is not placed, or sunk.
using Where = std::array<std::uint8_t, kShipCount>;
constexpr std::uint8_t kNowhere = 0xFF;
static_assert(2 * kOddsBoardSide * (kOddsBoardSide - 1) < kNowhere, "a place index fits a byte");

// A place that covers no live hit: its index among the ship's places, and
// its cells, side by side for the inner loops.
struct FreePlace {
    CellSet Cells;
    std::uint8_t Index;
};

// Where one afloat ship may lie on this board.
struct ShipPlaces {
    std::vector<const Place*> Places;   // clear of misses and sunk cells
    std::vector<std::uint32_t> HitsOf;  // per place, the live hits it covers
    std::vector<FreePlace> Free;        // the places that cover no live hit
    std::vector<std::vector<std::uint8_t>> Covering;  // per live hit, the places over it
};

// The covering part of some placements: the afloat ships that cover the
// live hits, and where. The other afloat ships, the free ones, lie on
// places that cover no hit; Ways is the number of ways to put them there,
// overlaps and all.
struct CoverPart {
    CellSet Cells;
    Where At;
    std::uint8_t FreeShips;  // bit s: ship s is afloat and free
    Count Ways;
};

// What the shooter has seen of a board, made ready for counting: the
// places of each afloat ship, and the covering parts.
class SeenBoard {
public:
    explicit SeenBoard(const OddsScene& scene) {
        CellSet closed;  // misses and sunk cells
        for (int c = 0; c < kOddsCells; ++c) {
            if (scene.Cells[c] == SeenCell::Miss || scene.Cells[c] == SeenCell::Sunk) closed.Add(c);
            if (scene.Cells[c] == SeenCell::Hit) hits_.push_back(c);
        }
        for (int s = 0; s < kShipCount; ++s) {
            if (!scene.Afloat[s]) continue;
            afloat_ |= 1u << s;
            afloatCells_ += kFleet[s].length;
        }
        if (TooManyHits()) return;
        for (int s = 0; s < kShipCount; ++s) {
            if (afloat_ & (1u << s)) Fill(ships_[s], kFleet[s].length, closed);
        }
        ForEachCoverPart([this](const CoverPart& part) {
            ways_ += part.Ways;
            ++parts_;
        });
    }

    // Calls visit(part) for each covering part whose free ships have
    // somewhere to go, each once.
    template <typename Visit>
    void ForEachCoverPart(Visit&& visit) const {
        if (TooManyHits()) return;
        CoverPart part{{}, NowhereAll(), static_cast<std::uint8_t>(afloat_), 0};
        Cover(part, (1u << hits_.size()) - 1, afloatCells_, visit);
    }

    const ShipPlaces& Of(int ship) const { return ships_[ship]; }
    const Place& PlaceOf(int ship, int index) const { return *ships_[ship].Places[index]; }
    // The covering parts, and the ways to put their free ships together.
    std::size_t Parts() const { return parts_; }
    Count Ways() const { return ways_; }

    CellSet CellsOf(const Where& at) const {
        CellSet cells;
        for (int s = 0; s < kShipCount; ++s) {
            if (at[s] != kNowhere) cells |= PlaceOf(s, at[s]).Cells;
        }
        return cells;
    }

    static Where NowhereAll() {
        Where at;
        at.fill(kNowhere);
        return at;
    }

private:
    // More live hits than the afloat ships have cells: no placement.
    bool TooManyHits() const { return static_cast<int>(hits_.size()) > afloatCells_; }

    void Fill(ShipPlaces& ship, int length, const CellSet& closed) const {
        ship.Covering.resize(hits_.size());
        for (const Place& p : PlacesOf(length)) {
            if (p.Cells.Meets(closed)) continue;
            std::uint32_t hits = 0;
            for (std::size_t k = 0; k < hits_.size(); ++k) {
                if (p.Cells.Has(hits_[k])) hits |= 1u << k;
            }
            const auto index = static_cast<std::uint8_t>(ship.Places.size());
            ship.Places.push_back(&p);
            ship.HitsOf.push_back(hits);
            if (hits == 0) ship.Free.push_back({p.Cells, index});
            for (std::size_t k = 0; k < hits_.size(); ++k) {
                if (hits & (1u << k)) ship.Covering[k].push_back(index);
            }
        }
    }

    // Covers the first uncovered live hit with each free ship that can lie
    // over it, clear of the ships already placed, until every hit is
    // covered: each covering part is found once, by the ship over its
    // first hit, then the ship over the first hit left, and so on.
    // `cellsLeft` is the free ships' length together.
    template <typename Visit>
    void Cover(CoverPart& part, std::uint32_t uncovered, int cellsLeft, Visit& visit) const {
        if (uncovered == 0) {
            part.Ways = 1;
            for (int s = 0; s < kShipCount; ++s) {
                if (part.FreeShips & (1u << s)) part.Ways *= ships_[s].Free.size();
            }
            if (part.Ways > 0) visit(std::as_const(part));
            return;
        }
        if (std::popcount(uncovered) > cellsLeft) return;
        const int hit = std::countr_zero(uncovered);
        for (int s = 0; s < kShipCount; ++s) {
            const auto bit = static_cast<std::uint8_t>(1u << s);
            if (!(part.FreeShips & bit)) continue;
            const ShipPlaces& ship = ships_[s];
            for (const std::uint8_t index : ship.Covering[hit]) {
                const CellSet& cells = ship.Places[index]->Cells;
                if (cells.Meets(part.Cells)) continue;
                const CellSet before = part.Cells;
                part.Cells |= cells;
                part.At[s] = index;
                part.FreeShips &= static_cast<std::uint8_t>(~bit);
                Cover(part, uncovered & ~ship.HitsOf[index], cellsLeft - kFleet[s].length, visit);
                part.FreeShips |= bit;
                part.At[s] = kNowhere;
                part.Cells = before;
            }
        }
    }

    std::vector<int> hits_;
    unsigned afloat_ = 0;
    int afloatCells_ = 0;  // the afloat ships' length together
    std::array<ShipPlaces, kShipCount> ships_;
    std::size_t parts_ = 0;
    Count ways_ = 0;
};

// Counts per ship and place, and the placements they come from.
struct Tally {
    explicit Tally(const SeenBoard& board) {
        for (int s = 0; s < kShipCount; ++s) PerPlace[s].assign(board.Of(s).Places.size(), 0);
    }

    void Add(const Where& at, Count n) {
        for (int s = 0; s < kShipCount; ++s) {
            if (at[s] != kNowhere) PerPlace[s][at[s]] += n;
        }
        Placements += n;
    }

    std::array<std::vector<Count>, kShipCount> PerPlace;
    Count Placements = 0;
};

// Counts every placement: for each covering part, its free ships in turn
// on their free places clear of the others, the last one counted in a
// single pass over its free places.
class ExactCount {
public:
    ExactCount(const SeenBoard& board, Tally& tally) : board_(board), tally_(tally) {
        for (int s = 0; s < kShipCount; ++s) lastOn_[s].assign(board.Of(s).Free.size(), 0);
    }

    void Run() {
        board_.ForEachCoverPart([this](const CoverPart& part) { Add(part); });
        for (int s = 0; s < kShipCount; ++s) {
            const std::vector<FreePlace>& free = board_.Of(s).Free;
            for (std::size_t k = 0; k < free.size(); ++k) {
                tally_.PerPlace[s][free[k].Index] += lastOn_[s][k];
            }
        }
    }

private:
    void Add(const CoverPart& part) {
        free_.clear();
        for (int s = 0; s < kShipCount; ++s) {
            if (part.FreeShips & (1u << s)) free_.push_back(s);
        }
        at_ = part.At;
        if (free_.empty()) {
            tally_.Add(at_, 1);
        } else {
            Place(0, part.Cells);
        }
    }

    void Place(std::size_t depth, const CellSet& taken) {
        const int s = free_[depth];
        const std::vector<FreePlace>& free = board_.Of(s).Free;
        if (depth + 1 == free_.size()) {
            // The inner loop of the whole count: no branch, so that the
            // compiler may take several places at once.
            Count n = 0;
            Count* on = lastOn_[s].data();
            for (std::size_t k = 0; k < free.size(); ++k) {
                const Count clear = free[k].Cells.Meets(taken) ? 0 : 1;
                on[k] += clear;
                n += clear;
            }
            if (n > 0) tally_.Add(at_, n);  // the last ship is not in at_
            return;
        }
        for (const FreePlace& place : free) {
            if (place.Cells.Meets(taken)) continue;
            at_[s] = place.Index;
            Place(depth + 1, taken | place.Cells);
        }
        at_[s] = kNowhere;
    }

    const SeenBoard& board_;
    Tally& tally_;
    // Per ship, how often each of its free places held it as the last ship.
    std::array<std::vector<Count>, kShipCount> lastOn_;
    std::vector<int> free_;
    Where at_{};
};

// The odds' own generator, seeded from the scene (FNV-1a over its cells and
// fleet), so that a scene always gives the same figures.
class SceneRandom {
public:
    explicit SceneRandom(const OddsScene& scene) : gen_(Seed(scene)) {}

    // A whole number 0 .. n-1, each equally likely (n > 0): a multiply and
    // shift, with the few draws that would favour some numbers drawn again.
    std::uint32_t Below(std::uint32_t n) {
        std::uint64_t m = std::uint64_t{gen_()} * n;
        if (static_cast<std::uint32_t>(m) < n) {
            const std::uint32_t threshold = (0u - n) % n;
            while (static_cast<std::uint32_t>(m) < threshold) m = std::uint64_t{gen_()} * n;
        }
        return static_cast<std::uint32_t>(m >> 32);
    }
    std::uint64_t Below(std::uint64_t n) {
        if (n <= std::numeric_limits<std::uint32_t>::max()) {
            return Below(static_cast<std::uint32_t>(n));
        }
        const std::uint64_t threshold = (0 - n) % n;
        for (;;) {
            const std::uint64_t x = (std::uint64_t{gen_()} << 32) | gen_();
            if (x >= threshold) return x % n;
        }
    }

private:
    static std::uint64_t Seed(const OddsScene& scene) {
        std::uint64_t h = 1469598103934665603ULL;
        const auto add = [&h](unsigned v) {
            h ^= v;
            h *= 1099511628211ULL;
        };
        for (const SeenCell c : scene.Cells) add(static_cast<unsigned>(c));
        for (const bool afloat : scene.Afloat) add(afloat ? 1u : 0u);
        return h;
    }

    std::mt19937 gen_;
};

// A covering part kept for drawing: where its ships lie, and the Ways of
// the parts up to it added up. Small, since a board with hits in several
// places has tens of thousands of parts.
struct KeptPart {
    Count UpTo;
    Where At;
    std::uint8_t FreeShips;
};

std::vector<KeptPart> KeepParts(const SeenBoard& board) {
    std::vector<KeptPart> parts;
    parts.reserve(board.Parts());
    Count upTo = 0;
    board.ForEachCoverPart([&](const CoverPart& part) {
        parts.push_back({upTo += part.Ways, part.At, part.FreeShips});
    });
    return parts;
}

// Draws placements until `budget.Samples` are kept: a covering part with
// weight equal to its Ways, then each free ship on one of its free places
// at random; kept when nothing overlaps. A kept placement P was drawn with
// chance Ways(part of P) / all Ways × 1 / Ways(part of P): the same for all.
void Sample(const OddsScene& scene, const SeenBoard& board, const OddsBudget& budget,
            Tally& tally) {
    const std::vector<KeptPart> parts = KeepParts(board);
    SceneRandom random(scene);
    for (long long draw = 0; draw < budget.Draws && tally.Placements < Count(budget.Samples);
         ++draw) {
        // One part (no live hits): the whole opening of a game.
        const KeptPart& part =
            parts.size() == 1
                ? parts[0]
                : *std::upper_bound(parts.begin(), parts.end(), random.Below(board.Ways()),
                                    [](Count r, const KeptPart& p) { return r < p.UpTo; });
        Where at = part.At;
        CellSet taken = board.CellsOf(at);
        bool clear = true;
        for (int s = 0; s < kShipCount && clear; ++s) {
            if (!(part.FreeShips & (1u << s))) continue;
            const ShipPlaces& ship = board.Of(s);
            const FreePlace& place =
                ship.Free[random.Below(static_cast<std::uint32_t>(ship.Free.size()))];
            clear = !place.Cells.Meets(taken);
            taken |= place.Cells;
            at[s] = place.Index;
        }
        if (clear) tally.Add(at, 1);
    }
}

// The chances from the tally, and the most likely cells.
void Finish(const OddsScene& scene, const SeenBoard& board, const Tally& tally, Odds& odds) {
    if (tally.Placements == 0) return;
    std::array<Count, kOddsCells> covering{};
    for (int s = 0; s < kShipCount; ++s) {
        for (std::size_t index = 0; index < tally.PerPlace[s].size(); ++index) {
            const Count n = tally.PerPlace[s][index];
            const Place& p = board.PlaceOf(s, static_cast<int>(index));
            for (int k = 0; k < p.Length; ++k) covering[p.List[k]] += n;
        }
    }
    Count most = 0;
    for (int c = 0; c < kOddsCells; ++c) {
        if (scene.Cells[c] != SeenCell::NotFiredAt) covering[c] = 0;
        most = std::max(most, covering[c]);
    }
    for (int c = 0; c < kOddsCells; ++c) {
        odds.Chance[c] = static_cast<double>(covering[c]) / static_cast<double>(tally.Placements);
        odds.MostLikely[c] = most > 0 && covering[c] == most;
    }
}

}  // namespace

Odds ComputeOdds(const OddsScene& scene, const OddsBudget& budget) {
    Odds odds;
    const SeenBoard board(scene);
    Tally tally(board);
    if (board.Ways() <= Count(std::max(0LL, budget.CountingSteps))) {
        ExactCount(board, tally).Run();
        odds.Basis = tally.Placements > 0 ? OddsBasis::Exact : OddsBasis::NoPlacement;
    } else {
        Sample(scene, board, budget, tally);
        odds.Samples = static_cast<int>(tally.Placements);
        odds.Basis = odds.Samples > 0 ? OddsBasis::Estimate : OddsBasis::Unknown;
        if (odds.Samples > 0) odds.StandardError = 0.5 / std::sqrt(double(odds.Samples));
    }
    Finish(scene, board, tally, odds);
    return odds;
}

}  // namespace vorlane
