#include "levels/generate/generator.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "levels/drawing/rules.h"
#include "levels/generate/curve.h"
#include "levels/generate/ideas.h"

namespace fp::levels {
namespace {

constexpr int kMostRolls = 2000;
constexpr int kShortestMotif = 6, kTrimRows = 2, kRopeStripe = 3;
constexpr int kIdeaDeck = 1, kFigureDeck = 2, kShapeDeck = 3, kSpareDeck = 4;

// The card at `position` of an endless row of shuffled decks. Every card comes once a deck, and
// a deck's halves are shuffled apart, so that none comes again soon.
int Deal(int position, int cards, uint64_t deck) {
  std::vector<int> order(cards);
  std::iota(order.begin(), order.end(), 0);
  Dice(deck).Shuffle(order);
  const auto middle = order.begin() + cards / 2;
  const bool isEarly = position % cards < cards / 2;
  std::vector<int> half(isEarly ? order.begin() : middle, isEarly ? middle : order.end());
  Dice(deck * kLevelCount + position / cards).Shuffle(half);
  return half[position % cards - (isEarly ? 0 : cards / 2)];
}

// The element that the level introduces, or else the next of a deck of those already known.
const Idea& DealtIdea(int number, int deck) {
  const std::span<const Idea> ideas = Ideas();
  const auto fresh = std::ranges::find_if(ideas, [&](const Idea& idea) {
    return idea.FirstLevel() + IsDrawnByHand(idea.FirstLevel()) == number;
  });
  if (fresh != ideas.end()) return *fresh;
  std::vector<const Idea*> known;
  for (const Idea& idea : ideas) {
    if (idea.FirstLevel() < number - 2) known.push_back(&idea);
  }
  return *known[Deal(number, std::ssize(known), deck)];
}

// While the deck still grows, it can deal one idea twice running.
const Idea& LeadingIdea(int number) {
  const Idea& idea = DealtIdea(number, kIdeaDeck);
  return &idea == &DealtIdea(number - 1, kIdeaDeck) ? DealtIdea(number, kSpareDeck) : idea;
}

std::vector<const Idea*> PickIdeas(int number, const Demands& demands, Dice& dice) {
  std::vector<const Idea*> ideas = {&LeadingIdea(number)};
  if (ideas[0]->FirstLevel() == number) return ideas;
  std::vector<const Idea*> others;
  for (const Idea& idea : Ideas()) {
    if (idea.FirstLevel() < number) others.push_back(&idea);
  }
  dice.Shuffle(others);
  const size_t count = demands.ideas - (demands.ideas > 1 && dice.Chance(0.4f));
  for (const Idea* idea : others) {
    const bool isNewRole = std::ranges::count(ideas, idea->role, &Idea::role) == 0;
    const bool suitsPace = demands.pace != Pace::Easy || idea->role != Role::Hindrance;
    const bool leadsNextDoor = idea == &LeadingIdea(number - 1) || idea == &LeadingIdea(number + 1);
    if (ideas.size() < count && isNewRole && suitsPace && !leadsNextDoor) ideas.push_back(idea);
  }
  return ideas;
}

// Whether the pieces that no shot removes leave a wide way up, and wall nothing in.
bool IsOpen(const Board& board) {
  constexpr int kMostInTwoRows = 6;
  const auto isSolid = [](Piece piece) {
    return piece.kind == Kind::Stone || piece.kind == Kind::Block || piece.kind == Kind::Spikey;
  };
  const Cells solid = board.Where(isSolid);
  return std::ranges::all_of(solid, [&](Cell cell) {
    return std::ranges::count_if(solid, [&](Cell other) {
             return other.row == cell.row || other.row == cell.row + 1;
           }) <= kMostInTwoRows;
  });
}

// For each patch of colour, what falls when it pops.
std::vector<Cells> Cuts(const Board& board) {
  std::vector<Cells> cuts;
  Board untried = board;
  for (Cell seed : board.Where(&Piece::HasColour)) {
    if (untried[seed].IsEmpty()) continue;
    Board after = board;
    for (Cell cell : board.Group(seed)) {
      after.Set(cell, {});
      untried.Set(cell, {});
    }
    cuts.push_back(after.Loose());
  }
  return cuts;
}

// A cut may bring down one motif, but not most of the board.
bool IsSturdy(const Board& board) {
  const size_t most = std::min<size_t>(90, board.Filled().size() / 2);
  return std::ranges::all_of(Cuts(board), [&](const Cells& cut) { return cut.size() <= most; });
}

// One try at a level.
class Builder {
 public:
  Builder(int number, int roll, const std::vector<Figure>& figures)
      : number_(number),
        roll_(roll),
        figures_(figures),
        demands_(DemandsOf(number)),
        dice_(Dice(number * kMostRolls + roll).Bits()),
        ideas_(PickIdeas(number, demands_, dice_)) {}

  std::optional<Level> Try() {
    palette_ = {0, 1, 2, 3, 4};
    dice_.Shuffle(palette_);
    palette_.resize(demands_.colours);
    StackMotifs();
    PlaceIdeas();
    HangLoosePieces();
    Cells cutOff;
    for (const Cells& cut : Cuts(board_)) cutOff.insert(cutOff.end(), cut.begin(), cut.end());
    for (const Storey& storey : storeys_) PlaceElves(storey, cutOff);
    while (board_.Filled().back().row < board_.Rows() - 1) board_.Resize(board_.Rows() - 1);

    const Level level = Describe();
    const auto isShown = [&](const Idea* idea) { return idea->IsOn(board_); };
    const bool isSound = !FindFault(level) && IsOpen(board_) && IsSturdy(board_) &&
                         std::ranges::all_of(ideas_, isShown) &&
                         std::ssize(board_.Colours()) == demands_.colours;
    return isSound ? std::optional(level) : std::nullopt;
  }

 private:
  bool IsMoored() const { return std::ranges::count(ideas_, Kind::Anchor, &Idea::kind) > 0; }

  // A motif looks calmer in four colours. The next one brings in the fifth.
  Palette NextPalette() {
    std::ranges::rotate(palette_, palette_.begin() + dice_.Range(1, 3));
    const int count = dice_.Chance(demands_.intricacy - 0.4f) ? 5 : 4;
    const bool isOnlyMotif = demands_.rows < 2 * kShortestMotif + kTrimRows;
    return {palette_.begin(), palette_.begin() + (isOnlyMotif ? demands_.colours
                                                              : std::min(count, demands_.colours))};
  }

  Board ShapeMotif(const Shape& shape, int rows) {
    names_.emplace_back(shape.name);
    const Outline outline = shape.cut(dice_, rows);
    return PaintShape(outline, rows, NextPalette(), demands_.intricacy, dice_);
  }

  Board FigureMotif(const Figure& figure) {
    names_.push_back(figure.name);
    return PaintFigure(figure, NextPalette(), dice_);
  }

  // The lowest motif is the level's face. It is dealt from a deck, so that neighbours differ. A
  // face that keeps failing does not suit the level's idea, and gives way to one from further on.
  Board FaceMotif(bool isFigure) {
    constexpr int kRollsOfAFace = 40, kFurtherOn = 6;
    const int card = number_ / 2 + roll_ / kRollsOfAFace * kFurtherOn;
    if (isFigure) return FigureMotif(figures_[Deal(card, std::ssize(figures_), kFigureDeck)]);
    return ShapeMotif(Shapes()[Deal(card, std::ssize(Shapes()), kShapeDeck)],
                      dice_.OneOf({8, 9, 10}));
  }

  // Slender motifs hang from broad ones, or a single shot up the side would bring them all down.
  Board UpperMotif(bool isBroad, int rowsLeft) {
    for (;;) {
      if (!isBroad && rowsLeft >= 9 && dice_.Chance(0.65f)) {
        const Figure& figure = figures_[dice_.Range(0, std::ssize(figures_))];
        if (IsSymmetric(figure.board) && IsNew(figure.name)) return FigureMotif(figure);
      } else if (const Shape shape = dice_.Pick(Shapes());
                 shape.build == (isBroad ? Build::Broad : Build::Slender) && IsNew(shape.name)) {
        const int rows = rowsLeft < 12 ? rowsLeft / 2 * 2 : dice_.OneOf({6, 8, 8});
        return ShapeMotif(shape, std::max(rows, kShortestMotif));
      }
    }
  }

  bool IsNew(std::string_view name) const { return std::ranges::count(names_, name) == 0; }

  // From the face upwards, with a trim along the ceiling.
  void StackMotifs() {
    std::vector<Board> motifs = {FaceMotif(/*isFigure=*/number_ % 2 == 0)};
    int left = demands_.rows - kTrimRows - motifs[0].Rows();
    while (left >= kShortestMotif - 2 || (IsMoored() && motifs.size() == 1)) {
      motifs.push_back(UpperMotif(motifs.size() % 2 == 1 || dice_.Chance(0.25f), left));
      left -= motifs.back().Rows();
    }
    const Outline trim = CutTrim(dice_);
    Append(PaintShape(trim, kTrimRows, NextPalette(), 1, dice_), 0);
    for (auto motif = motifs.rbegin(); motif != motifs.rend(); ++motif) {
      const bool isFirst = storeys_.empty();
      const int top = Append(*motif, IsMoored() && !isFirst ? 1 : 0);
      storeys_.push_back({board_, dice_, isFirst ? 0 : top, board_.Rows(), IsSymmetric(*motif)});
    }
  }

  // Motifs start on an even row. Gives that row.
  int Append(const Board& motif, int gap) {
    const int top = (board_.Rows() + gap + 1) / 2 * 2;
    board_.Resize(top + motif.Rows());
    for (Cell cell : motif.Filled()) {
      const Cell place{top + cell.row, cell.col};
      board_.Set(place, {Kind::Plain, motif[cell].colour});
      if (motif[cell].kind == Kind::Elf) perches_.push_back(place);
    }
    return top;
  }

  // The leading idea is in every storey; the others take turns.
  void PlaceIdeas() {
    for (size_t i = 0; i < storeys_.size(); ++i) {
      const Storey& storey = storeys_[storeys_.size() - 1 - i];
      ideas_[0]->place(storey, *ideas_[0]);
      for (size_t k = 1; k < ideas_.size(); ++k) {
        if (storeys_.size() < 3 || (i + k) % 2 == 1) ideas_[k]->place(storey, *ideas_[k]);
      }
    }
  }

  // Draws a rope of bubbles up from whatever is loose, until it meets something.
  void HangLoosePieces() {
    for (Cells loose = board_.Loose(); !loose.empty(); loose = board_.Loose()) {
      const Cell start = loose.front();
      const int colour = dice_.Pick(palette_);
      const int inwards = start.X() < 0 ? 1 : -1;
      const bool hasTwin = std::ranges::count(loose, start.Mirrored()) > 0;
      const Cell knot = Cell::AtX(start.row - 1, start.X() + (start.row % 2 ? -inwards : inwards));
      const bool isRope = std::ranges::count(ropes_, start) > 0 && start.row % kRopeStripe != 0;
      const Piece rope{Kind::Plain, isRope ? board_[start].colour : colour};
      board_.Set(knot, rope);
      if (hasTwin) board_.Set(knot.Mirrored(), rope);
      ropes_.insert(ropes_.end(), {knot, knot.Mirrored()});
    }
  }

  // Elves sit where the figure has a place for them, or in the heart of a patch, best of all one
  // that a cut brings down. Some are always near the ceiling, so the whole board has to be climbed.
  void PlaceElves(const Storey& storey, const Cells& cutOff) {
    constexpr int kSummitRows = 3;

    const auto merit = [&](Cell cell) {
      const auto alike = std::ranges::count_if(
          cell.Ring(), [&](Cell near) { return board_[near] == board_[cell]; });
      return 0.3f * alike + 1.5f * std::ranges::count(perches_, cell) +
             std::min<float>(1, std::ranges::count(cutOff, cell));
    };
    const int count = (storeys_.size() < 3 ? 3 : 2) + (storey.symmetric ? 0 : 1);
    for (int i = 0; i < count; ++i) {
      const bool atSummit = storey.top == 0 && i == 0;
      const auto spot = storey.Spot(
          [&](Cell cell) { return atSummit && cell.row >= kSummitRows ? -1 : merit(cell); });
      if (spot) storey.Put(*spot, Kind::Elf);
    }
  }

  Level Describe() {
    std::vector<std::string_view> ideas;
    for (const Idea* idea : ideas_) ideas.push_back(idea->name);
    const int bubbles = std::ssize(board_.Filled());
    Level level{.number = number_,
                .title = fmt::format("{}: {}", fmt::join(names_, ", "), fmt::join(ideas, ", ")),
                .roll = roll_,
                .shots = 12 + bubbles / 8,
                .stars = {bubbles * 5, bubbles * 150, bubbles * 300},
                .buckets = {true, true, true, true},
                .board = board_};
    // Most levels have to be solved without one or two of the spells.
    for (int i = demands_.pace == Pace::Easy ? 0 : dice_.OneOf({0, 1, 2, 3}); i > 0; --i) {
      level.buckets[dice_.Range(0, 4)] = false;
    }
    return level;
  }

  const int number_, roll_;
  const std::vector<Figure>& figures_;
  const Demands demands_;
  Dice dice_;
  const std::vector<const Idea*> ideas_;
  Palette palette_;
  Board board_;
  std::vector<Storey> storeys_;     // from the top
  std::vector<std::string> names_;  // from the bottom
  Cells perches_, ropes_;
};

}  // namespace

Level Generator::Generate(int number, int after) const {
  for (int roll = after + 1; roll < kMostRolls; ++roll) {
    if (std::optional<Level> level = Builder(number, roll, figures_).Try()) return *level;
  }
  throw std::runtime_error(fmt::format("no sound board was found for level {}", number));
}

}  // namespace fp::levels
