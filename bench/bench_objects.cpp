// The memory a run holds at its end, by kind: every object the node pool and
// the run arena handed out and that is still live (tokens, token lists, parse
// nodes by class, statements, printers), what was made next to each object
// (list buffers, texts, side records: named after the object that holds
// them), the pool's pieces without an owner (by size), and the general heap.
//
//   bench_objects [--dialect NAME] [--bytes N] [--stage split|parse|pretty]
//                 [--input simple|corpus] [--top N] [--near fields] [--holders 1]
//                 [--visited 1] [--uncounted 1] [--counted 1] [--kept-tokens 1]
//
// Input: the generated script of simple statements (simple), or the dialect's
// corpus statements that parse cleanly, repeated to the size (corpus).
// One line per kind: count, bytes, bytes per input character, in order of
// bytes (sizes as asked for; the totals also rounded as the arena and the
// pool round them). With --near fields, a near piece's kind names the offset
// of the owning field in its object and the piece's size. With --holders 1, the
// holder nodes the statements keep instead, by their keywords (and Int1, and
// which of Node1 and List1 they set).
// With --visited 1 (parse or pretty, any build): what the release of the
// statements visits instead, by class: the nodes a statement keeps that are
// not plain (nested statements counted with their own), and the statements'
// children; then how many statements keep no such node.
// With --uncounted 1 (any stage and build): for the statements of the run,
// what keeps each out of its keeper's count, by kind (a statement may show
// several): a child by its class, a node listed
// for a visit by its class, a list the analysis made that holds more than the
// count covers, a record or text of the statement's own; then how many are
// counted, and how many show none of these kinds (a statement not counted
// that shows none is listed by its class).
// With --counted 1 (any stage, any build): the run's statements by class, and
// how many of each its release goes by their count instead of visiting them.
// With --kept-tokens 1: the solid tokens (made objects) that something other
// than the driver's entries holds the address of, found by reading every live
// piece of the pool and the arena word by word (not the general heap), by the
// kind of piece that holds them; the solid tokens nothing holds, by their
// text (keywords, punctuation) or type; and what the tokens' side records
// hold.
//
// Needs a build configured with -DTESSARO_ALLOC_TALLY=ON; any other counts
// nothing.
#include <cxxabi.h>
#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#include "bench/benchscripts.h"
#pragma GCC diagnostic pop
#include "core/chunksource.h"
#include "core/parserfactory.h"
#include "core/poolvector.h"
#include "core/tessaro.h"
#include "dialects/dialectlist.h"
#include "statements/common/deletestatement.h"
#include "statements/common/insertstatement.h"
#include "statements/common/updatestatement.h"
#include "statements/lzclauses.h"
#include "statements/selectstmt.h"
#include "statements/sqlstatement.h"

namespace {

struct TPiece {
  size_t Size;
  nodepool::TTally::TKind Kind;
  const void* Owner;
};

// Memory of the tally itself, kept out of the general heap it measures: cut
// from one reserved mapping, never given back.
template <class T>
struct TAsideAllocator {
  using value_type = T;
  TAsideAllocator() = default;
  template <class U>
  TAsideAllocator(const TAsideAllocator<U>&) noexcept {}
  T* allocate(size_t N) {
    static char* next = static_cast<char*>(
        mmap(nullptr, size_t{64} << 30, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0));
    T* p = reinterpret_cast<T*>(next);
    next += (N * sizeof(T) + 15) & ~size_t{15};
    return p;
  }
  void deallocate(T*, size_t) noexcept {}
  friend bool operator==(const TAsideAllocator&, const TAsideAllocator&) { return true; }
};

class TTally final : public nodepool::TTally {
 public:
  void Made(const void* P, size_t Size, TKind Kind, const void* Owner) override {
    Pieces[P] = TPiece{Size, Kind, Owner};
  }
  void Freed(const void* P) override { Pieces.erase(P); }
  std::map<const void*, TPiece, std::less<>, TAsideAllocator<std::pair<const void* const, TPiece>>> Pieces;
};

// The dynamic class of a live polymorphic object at P.
std::string DynamicName(const void* P) {
  const void* vptr = *static_cast<const void* const*>(P);
  const auto* info = static_cast<const std::type_info* const*>(vptr)[-1];
  int status = 0;
  char* name = abi::__cxa_demangle(info->name(), nullptr, nullptr, &status);
  std::string out = status == 0 ? name : info->name();
  std::free(name);
  return out;
}

struct TRow {
  size_t Count = 0;
  size_t Bytes = 0;
};

class TStageDriver : public TTessaro {
 public:
  using TTessaro::TTessaro;
};

struct TVisitedRows {
  std::map<std::string, size_t> Listed, Children;
  size_t Statements = 0, Clean = 0;
};

// Counts what the release of Statement visits (see --visited).
void CountVisited(TCustomSqlStatement* Statement, TVisitedRows& Rows) {
  ++Rows.Statements;
  size_t listed = 0;
  for (const auto& item : Statement->OwnedNodes) {
    TLz_Node* node = item.get();
    if (node == nullptr) continue;
    if ((node->ComponentState & TLzComponent::Plain) == 0) {
      ++Rows.Listed[WideToUtf8(node->ClassName())];
      ++listed;
    }
    if (auto* nested = dynamic_cast<TCustomSqlStatement*>(node)) CountVisited(nested, Rows);
  }
  if (const TLzComponentList* children = Statement->Components())
    for (const TLzComponent* child : *children) ++Rows.Children[WideToUtf8(child->ClassName())];
  Rows.Clean += listed == 0;
}

void PrintVisited(TTessaro& Driver, size_t Top) {
  TVisitedRows rows;
  for (int i = 0; i < Driver.SqlStatements()->Count(); ++i)
    CountVisited(Driver.SqlStatements()->GetStatements(i), rows);
  const std::pair<const char*, const std::map<std::string, size_t>*> tables[] = {
      {"listed (not plain)", &rows.Listed}, {"children of statements", &rows.Children}};
  for (const auto& [title, table] : tables) {
    std::vector<std::pair<std::string, size_t>> sorted(table->begin(), table->end());
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    size_t total = 0;
    for (const auto& row : sorted) total += row.second;
    std::printf("%s: %zu\n", title, total);
    for (size_t k = 0; k < sorted.size() && k < Top; ++k) std::printf("  %-50s %10zu\n", sorted[k].first.c_str(), sorted[k].second);
  }
  std::printf("statements %zu, keeping no listed node %zu\n", rows.Statements, rows.Clean);
}

// What keeps Statement out of its keeper's count (see --uncounted), each
// kind once.
void UncountedKinds(TCustomSqlStatement* S, std::vector<std::string>& Kinds) {
  auto add = [&Kinds](const std::string& Kind) {
    if (std::find(Kinds.begin(), Kinds.end(), Kind) == Kinds.end()) Kinds.push_back(Kind);
  };
  auto* select = dynamic_cast<TSelectSqlStatement*>(S);
  auto* insert = dynamic_cast<TInsertSqlStatement*>(S);
  auto* update = dynamic_cast<TUpdateSqlStatement*>(S);
  auto* del = dynamic_cast<TDeleteSqlStatement*>(S);
  if (const TLzComponentList* children = S->Components()) {
    for (const TLzComponent* child : *children) {
      if (auto* value = dynamic_cast<const TLzValue*>(child);
          value != nullptr && value->ValueName.NeedsNoDestructor() && value->ValueStr.NeedsNoDestructor())
        continue;
      if (select == nullptr || child != select->JoinTables) add("child " + WideToUtf8(child->ClassName()));
    }
  }
  for (const auto& item : S->OwnedNodes)
    if (item.get() != nullptr && (item->ComponentState & TLzComponent::Plain) == 0)
      add("visited node " + WideToUtf8(item->ClassName()));
  // The analysis lists go by the count while they hold nothing of their own.
  auto holds = [](const auto* List) { return List != nullptr && !List->NeedsNoDestructor(); };
  if (holds(S->Tables.IfMade())) add("analysis: Tables list holding more");
  if (holds(S->Fields.IfMade())) add("analysis: Fields list holding more");
  const std::pair<const char*, const TMadeOnDemand<TSourceTokenList, false>*> names[] = {
      {"TableTokens", &S->TableTokens}, {"FunctionTokens", &S->FunctionTokens},
      {"DatabaseTokens", &S->DatabaseTokens}, {"SchemaTokens", &S->SchemaTokens}};
  for (const auto& [name, list] : names)
    if (holds(list->IfMade())) add(std::string("analysis: ") + name + " holding more");
  if (S->HasExtras()) add("extras record");
  if (S->Parser) add("own parser");
  if (S->SyntaxErrors.IsAllocated()) add("error table");
  if (!S->SqlDesc.NeedsNoDestructor()) add("text");
  // (The select's join list is its child: the count covers it while its items are not its own.)
  if (select != nullptr && select->JoinTables != nullptr && !select->JoinTables->List.NeedsNoDestructor())
    add("select: join list holding more");
  if (insert != nullptr && (holds(insert->Values.IfMade()) || holds(insert->SetColumns.IfMade())))
    add("insert: value or column lists holding more");
  if (insert != nullptr && !LzBufferInArena(insert->MultiValues)) add("insert: rows of values holding more");
  if (update != nullptr && (holds(update->UpdateTables.IfMade()) || holds(update->JoinTables.IfMade())))
    add("update: join lists holding more");
  if (del != nullptr && (holds(del->DeleteTables.IfMade()) || holds(del->JoinTables.IfMade())))
    add("delete: join lists holding more");
}

void PrintUncounted(TTessaro& Driver, size_t Top) {
  std::map<std::string, size_t> kinds;
  size_t statements = 0, counted = 0, clean = 0;
  // The list's items read directly: handing a statement out uncounts it.
  for (TCustomSqlStatement* statement : *Driver.SqlStatements()->Items) {
    ++statements;
    counted += statement->IsCounted();
    std::vector<std::string> found;
    UncountedKinds(statement, found);
    // None of the kinds, yet not counted: its class is not counted.
    if (found.empty() && !statement->IsCounted()) found.push_back("class " + WideToUtf8(statement->ClassName()));
    clean += found.empty();
    for (const std::string& kind : found) ++kinds[kind];
  }
  std::vector<std::pair<std::string, size_t>> sorted(kinds.begin(), kinds.end());
  std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  std::printf("statements %zu, counted %zu, showing none of these %zu\n", statements, counted, clean);
  for (size_t k = 0; k < sorted.size() && k < Top; ++k)
    std::printf("  %-50s %10zu\n", sorted[k].first.c_str(), sorted[k].second);
}

// The run's statements by class: all, and those counted by the driver's keeper
// (read from the list directly: a statement handed out is counted no more).
void PrintCounted(TTessaro& Driver, size_t Top) {
  std::map<std::string, std::pair<size_t, size_t>> classes;
  size_t all = 0, counted = 0;
  for (TCustomSqlStatement* statement : *Driver.SqlStatements()->Items) {
    auto& row = classes[WideToUtf8(statement->ClassName())];
    ++row.first;
    row.second += statement->IsCounted();
    ++all;
    counted += statement->IsCounted();
  }
  std::vector<std::pair<std::string, std::pair<size_t, size_t>>> sorted(classes.begin(), classes.end());
  std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second.first > b.second.first; });
  std::printf("statements %zu, counted %zu\n", all, counted);
  for (size_t k = 0; k < sorted.size() && k < Top; ++k)
    std::printf("  %-40s %10zu %10zu\n", sorted[k].first.c_str(), sorted[k].second.first, sorted[k].second.second);
}

// The solid tokens that a live piece other than the driver's entries holds
// the address of (see --kept-tokens).
template <class KindOf>
void PrintKeptTokens(TTessaro& Driver, const TTally& Tally, KindOf& KindOfPiece, size_t Top) {
  std::unordered_map<const void*, const TSourceToken*> tokens;
  size_t blanks = 0;
  for (const auto& [p, piece] : Tally.Pieces) {
    if (piece.Kind != nodepool::TTally::Object || DynamicName(p) != "TSourceToken") continue;
    const auto* token = static_cast<const TSourceToken*>(p);
    if (token->IsSolid()) tokens.emplace(p, token);
    else ++blanks;
  }
  // The driver's entries: the piece that holds them is not read.
  const void* entries = Driver.SourceTokenList()->Items.SlotsFrom(0);
  std::map<std::string, size_t> byKind;  // kind -> tokens it holds (a token once per kind)
  std::unordered_map<const void*, std::vector<std::string>> kindsOf;
  for (const auto& [p, piece] : Tally.Pieces) {
    if (entries >= p && entries < static_cast<const char*>(p) + piece.Size) continue;
    const auto* words = static_cast<const void* const*>(p);
    std::string kind;
    for (size_t w = 0; w < piece.Size / sizeof(void*); ++w) {
      // (Tagged addresses too: a word may keep kind bits in its low three.)
      auto it = tokens.find(reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(words[w]) & ~uintptr_t{7}));
      if (it == tokens.end() || it->first == p) continue;
      if (kind.empty()) kind = KindOfPiece(p, piece);
      auto& kinds = kindsOf[it->first];
      if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(kind);
    }
  }
  std::map<std::string, size_t> unkept, keptText, textByKind;
  size_t kept = 0;
  for (const auto& [p, token] : tokens) {
    std::string text = WideToUtf8(token->GetAsText());
    if (token->TokenType == ttIdentifier || token->TokenType == ttNumber || token->TokenType == ttSingleQuoteString ||
        token->TokenType == ttBracketedName || token->TokenType == ttDoubleQuotedName)
      text = "(type " + std::to_string(token->TokenType) + ")";
    auto it = kindsOf.find(p);
    if (it == kindsOf.end()) {
      ++unkept[text];
      continue;
    }
    ++kept;
    ++keptText[text];
    for (const std::string& kind : it->second) {
      ++byKind[kind];
      std::string k = kind;
      k.erase(0, k.find_first_not_of(' '));
      ++textByKind[text + " in " + k];
    }
  }
  auto print = [Top](const char* Title, const std::map<std::string, size_t>& Table) {
    std::vector<std::pair<std::string, size_t>> sorted(Table.begin(), Table.end());
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::printf("%s\n", Title);
    for (size_t k = 0; k < sorted.size() && k < Top; ++k)
      std::printf("  %-58.58s %10zu\n", sorted[k].first.c_str(), sorted[k].second);
  };
  std::printf("solid tokens made %zu (others made %zu): held by a piece %zu, by none %zu\n", tokens.size(), blanks,
              kept, tokens.size() - kept);
  print("held, by the kind of piece that holds them (a token once per kind):", byKind);
  print("held, by text or type:", keptText);
  print("held by none, by text or type:", unkept);
  print("held, by text or type and the kind of piece:", textByKind);
  // What the side records of the tokens hold (the pieces near them).
  std::map<std::string, size_t> records;
  for (const auto& [p, token] : tokens) {
    if (!token->HasLinks()) continue;
    const TSourceToken::TLinks& links = token->Links();
    std::string what = std::string(token->HasLayoutMarks() ? "layout " : "") + (links.LinkTarget ? "target " : "") +
                       (links.LinkedTokens.Count() ? "linked" + std::to_string(std::min<size_t>(links.LinkedTokens.Count(), 3)) + " " : "") +
                       (token->GetOwnerNode() ? "node " : "") + (token->GetOwnerStatement() ? "statement " : "") +
                       (token->GetLastLinkedColumn() ? "lastcolumn " : "") + (token->GetDeclarationToken() ? "declaration " : "") +
                       (token->GetSubqueryStatement() ? "subquery " : "");
    ++records[what];
  }
  print("tokens with a links record, by what it holds:", records);
  std::map<std::string, size_t> layouts;
  for (const auto& [p, token] : tokens) {
    if (!token->HasLayoutMarks()) continue;
    const TSourceToken::TLayout& l = token->Layout();
    const TSourceToken::TRareLayout& r = token->RareLayout();
    auto v = [](const char* n, int x) { return x != 0 ? std::string(n) + (x > 0 && x < 128 ? "" : "(big)") + " " : std::string(); };
    std::string what = v("lbA", l.LinebreaksAfter) + v("lbB", l.LinebreaksBefore) + v("spA", l.SpacesAfter) +
                       v("spB", l.SpacesBefore) + (l.KeepEmptyLines ? "keep " : "") +
                       (l.CommentMarks != std::array<uint8_t, 3>{} ? "marks " : "") + (!r.RawText.empty() ? "raw " : "") +
                       (l.SeparatorToken ? "sep " : "") + (l.LayoutNode ? "node " : "") + v("gap", r.Gap) +
                       (r.EmitNumber != -1 ? "emit " : "") + (r.PrettyRunLength != 1 ? "run " : "") +
                       (r.LayoutLinePos != -1 || r.LayoutLine != -1 || r.LayoutColumn != -1 || r.LayoutLineNo != -1 ? "pos " : "");
    ++layouts[what];
  }
  print("tokens with a layout record, by what it holds:", layouts);
}

}  // namespace

int main(int argc, char** argv) {
  std::string dialect = "mssql", stage = "parse", input = "simple";
  size_t bytes = 1u << 20;
  size_t top = 40;
  bool bySize = false;  // near pieces by the owner field's offset and their size
  bool holders = false;  // the kept holder nodes by their keywords
  bool visited = false;
  bool uncounted = false;
  bool counted = false;
  bool keptTokens = false;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--dialect") == 0) dialect = argv[i + 1];
    else if (std::strcmp(argv[i], "--stage") == 0) stage = argv[i + 1];
    else if (std::strcmp(argv[i], "--input") == 0) input = argv[i + 1];
    else if (std::strcmp(argv[i], "--bytes") == 0) bytes = std::strtoul(argv[i + 1], nullptr, 10);
    else if (std::strcmp(argv[i], "--top") == 0) top = std::strtoul(argv[i + 1], nullptr, 10);
    else if (std::strcmp(argv[i], "--near") == 0) bySize = std::strcmp(argv[i + 1], "fields") == 0;
    else if (std::strcmp(argv[i], "--holders") == 0) holders = std::strcmp(argv[i + 1], "0") != 0;
    else if (std::strcmp(argv[i], "--visited") == 0) visited = std::strcmp(argv[i + 1], "0") != 0;
    else if (std::strcmp(argv[i], "--uncounted") == 0) uncounted = std::strcmp(argv[i + 1], "0") != 0;
    else if (std::strcmp(argv[i], "--counted") == 0) counted = std::strcmp(argv[i + 1], "0") != 0;
    else if (std::strcmp(argv[i], "--kept-tokens") == 0) keptTokens = std::strcmp(argv[i + 1], "0") != 0;
    else {
      std::fprintf(stderr,
                   "usage: %s [--dialect NAME] [--bytes N] [--stage split|parse|pretty] "
                   "[--input simple|corpus] [--top N] [--near fields] [--holders 1] [--visited 1] [--uncounted 1] [--counted 1] [--kept-tokens 1]\n",
                   argv[0]);
      return 2;
    }
  }
  const TLzDialect* found = nullptr;
  const char* corpus = nullptr;
  for (const TLzDialectEntry& entry : DialectList())
    if (dialect == entry.Folder) found = entry.Dialect, corpus = entry.Folder;
  if (found == nullptr) {
    std::fprintf(stderr, "no dialect %s\n", dialect.c_str());
    return 2;
  }
  WideString text;
  if (input == "corpus") {
    std::vector<WideString> scripts;
    for (const auto& f : benchscripts::CorpusFiles(corpus)) scripts.push_back(benchscripts::ReadScript(f));
    text = benchscripts::Repeated(benchscripts::CleanStatements(found->Vendor(), scripts), bytes);
  } else {
    text = benchscripts::SimpleStatements(bytes);
  }

  TTally tally;
  const size_t heap0 = mallinfo2().uordblks, chunks0 = chunksource::InUseBytes();
  TStageDriver driver(found->Vendor());
  driver.SetSqlText(text);
  nodepool::gTally = &tally;
  int32_t result;
  if (stage == "pretty") result = driver.PrettyPrint();
  else if (stage == "split") result = driver.GetRawSqlStatements();
  else result = driver.Parse();
  nodepool::gTally = nullptr;
  const size_t heap = mallinfo2().uordblks - heap0, chunks = chunksource::InUseBytes() - chunks0;
  if (uncounted) {
    PrintUncounted(driver, top);
    return 0;
  }
  if (counted) {
    PrintCounted(driver, top);
    return 0;
  }
  if (visited) {
    PrintVisited(driver, top);
    return 0;
  }

  if (holders) {
    std::map<std::string, size_t> kinds;
    for (int i = 0; i < driver.SqlStatements()->Count(); ++i)
      for (const auto& node : driver.SqlStatements()->GetStatements(i)->OwnedNodes) {
        const auto* h = dynamic_cast<const TLz_DummyNode*>(node.get());
        if (h == nullptr) continue;
        std::string kind;
        for (int t = 0; t < h->TokenList.Count(); ++t)
          kind += (t > 0 ? " " : "") + WideToUtf8(h->TokenList.At(t)->GetAsText());
        kind += " [Int1 " + (h->Int1 == TLz_DummyNode::Unset ? std::string("unset") : std::to_string(h->Int1)) +
                (h->Node1 != nullptr ? " Node1" : "") + (h->List1 != nullptr ? " List1" : "") + "]";
        ++kinds[kind];
      }
    std::printf("%s %s %s holders kept\n", dialect.c_str(), stage.c_str(), input.c_str());
    for (const auto& [kind, count] : kinds) std::printf("%10zu  %s\n", count, kind.c_str());
    return 0;
  }
  if (tally.Pieces.empty()) {
    std::fprintf(stderr, "nothing counted: configure the build with -DTESSARO_ALLOC_TALLY=ON\n");
    return 1;
  }
  // The objects by address, to find the object a near piece's owner lies in.
  std::map<std::string, TRow> rows;
  std::map<const void*, std::pair<size_t, std::string>> objects;
  for (const auto& [p, piece] : tally.Pieces)
    if (piece.Kind == nodepool::TTally::Object) objects[p] = {piece.Size, DynamicName(p)};
  // The kind of a live piece: an object's class, or the object a near piece
  // lies next to (through the pieces in between), or a pool piece's size.
  auto kindOf = [&](const void* p, const TPiece& piece) {
    std::string kind;
    if (piece.Kind == nodepool::TTally::Object) {
      kind = objects[p].second;
    } else if (piece.Kind == nodepool::TTally::Near) {
      // The piece the owner lies in; a near piece's own owner in turn, up to an object.
      const void* owner = piece.Owner;
      std::string via;
      for (int depth = 0; depth < 8; ++depth) {
        auto it = tally.Pieces.upper_bound(owner);
        if (it == tally.Pieces.begin()) break;
        --it;
        const size_t offset = static_cast<size_t>(static_cast<const char*>(owner) - static_cast<const char*>(it->first));
        if (offset >= it->second.Size) break;
        if (it->second.Kind == nodepool::TTally::Object) {
          kind = "  near " + objects[it->first].second + via +
                 (bySize ? " +" + std::to_string(offset) + " size " + std::to_string(piece.Size) : "");
          break;
        }
        if (it->second.Kind == nodepool::TTally::Pool) {
          kind = "  near a pool piece of " + std::to_string(it->second.Size) + via;
          break;
        }
        via = " (via a piece of " + std::to_string(it->second.Size) + ")";
        owner = it->second.Owner;
      }
      if (kind.empty()) kind = "  near (no object)";
    } else {
      kind = "  pool piece of " + std::to_string(piece.Size);
    }
    return kind;
  };
  if (keptTokens) {
    PrintKeptTokens(driver, tally, kindOf, top);
    return 0;
  }
  size_t total = 0, total8 = 0, total16 = 0;
  for (const auto& [p, piece] : tally.Pieces) {
    total8 += (piece.Size + 7) & ~size_t{7};
    total16 += (piece.Size + 15) & ~size_t{15};
    const std::string kind = kindOf(p, piece);
    TRow& row = rows[kind];
    ++row.Count;
    row.Bytes += piece.Size;
    total += piece.Size;
  }
  std::vector<std::pair<std::string, TRow>> sorted(rows.begin(), rows.end());
  std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second.Bytes > b.second.Bytes; });
  const double chars = static_cast<double>(text.size());
  std::printf("%s %s %s chars %zu result %d errors %d statements %d\n", dialect.c_str(), stage.c_str(),
              input.c_str(), text.size(), result, driver.ErrorCount(), driver.SqlStatements()->Count());
  std::printf("%-60s %10s %12s %8s %8s\n", "kind", "count", "bytes", "B/B", "B/each");
  for (size_t i = 0; i < sorted.size() && i < top; ++i)
    std::printf("%-60.60s %10zu %12zu %8.1f %8.1f\n", sorted[i].first.c_str(), sorted[i].second.Count,
                sorted[i].second.Bytes, static_cast<double>(sorted[i].second.Bytes) / chars,
                static_cast<double>(sorted[i].second.Bytes) / static_cast<double>(sorted[i].second.Count));
  std::printf("%-60s %10s %12zu %8.1f\n", "pieces live (all kinds)", "", total, static_cast<double>(total) / chars);
  std::printf("%-60s %10s %12zu %8.1f\n", "the same in steps of 8 bytes", "", total8, static_cast<double>(total8) / chars);
  std::printf("%-60s %10s %12zu %8.1f\n", "the same in steps of 16 bytes", "", total16, static_cast<double>(total16) / chars);
  std::printf("%-60s %10s %12zu %8.1f\n", "pool and arena chunks in use", "", chunks, static_cast<double>(chunks) / chars);
  std::printf("%-60s %10s %12zu %8.1f\n", "general heap (the text included)", "", heap,
              static_cast<double>(heap) / chars);
  return 0;
}
