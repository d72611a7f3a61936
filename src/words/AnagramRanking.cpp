// SPDX-License-Identifier: MIT
#include "words/AnagramRanking.h"

#include <algorithm>

#include "words/RankWeights.h"

namespace {

bool IsArticle(WordForm f) {
  return (f & form::kArticle) != 0;
}

// For each word of words (by its place), the place of the word its
// article agrees with (each word claimed by one article at most), or -1;
// a noun reading is preferred to an adjective's.
std::vector<int> ArticleHeads(std::span<const std::uint32_t> words,
                              std::span<const WordForm> forms) {
  std::vector<int> head(words.size(), -1);
  std::vector<bool> claimed(words.size(), false);
  for (const bool nounsFirst : {true, false}) {
    for (std::size_t a = 0; a < words.size(); ++a) {
      const WordForm fa = forms[words[a]];
      if (!IsArticle(fa) || head[a] >= 0) continue;
      for (std::size_t w = 0; w < words.size(); ++w) {
        const WordForm fw = forms[words[w]];
        if (claimed[w] || IsArticle(fw) || !Agrees(fa, fw)) continue;
        if (nounsFirst && (form::Forms(fw, form::kNoun) & form::Forms(fa, form::kArticle)) == 0)
          continue;
        head[a] = static_cast<int>(w);
        claimed[w] = true;
        break;
      }
    }
  }
  return head;
}

// The gender-number forms word w stands in: those its article gives it, or
// its own as a noun.
unsigned NounForms(WordForm fw, int articleOf, std::span<const std::uint32_t> words,
                   std::span<const WordForm> forms) {
  const unsigned own = form::Forms(fw, form::kNoun);
  if (articleOf < 0) return own;
  const unsigned article = form::Forms(forms[words[static_cast<std::size_t>(articleOf)]], form::kArticle);
  return (own | form::Forms(fw, form::kAdjective)) & article;
}

}  // namespace

std::uint64_t WholeCost(std::span<const std::uint32_t> words, std::span<const std::uint8_t> costs,
                        std::span<const WordForm> forms) {
  std::uint64_t cost = 0;
  for (const std::uint32_t w : words) cost += costs[w];
  cost = RankKey(words.size(), cost);
  if (forms.empty()) return cost;
  bool any = false;
  for (const std::uint32_t w : words) any = any || IsArticle(forms[w]);
  if (!any) return cost;
  const std::vector<int> head = ArticleHeads(words, forms);
  int agreeing = 0;
  for (std::size_t a = 0; a < words.size(); ++a) {
    if (!IsArticle(forms[words[a]])) continue;
    if (head[a] < 0) {
      cost += rank::whole::kLoneArticle;
    } else {
      ++agreeing;
    }
  }
  // Each agreement needs an article, which costs kPerWord at least: the
  // cost never goes below 0.
  return cost - static_cast<std::uint64_t>(std::min(agreeing, rank::whole::kMostAgreements) *
                                           rank::whole::kAgreement);
}

std::vector<std::uint32_t> ReadingOrder(std::span<const std::uint32_t> words,
                                        std::span<const WordForm> forms) {
  const std::size_t n = words.size();
  if (forms.empty()) return {words.begin(), words.end()};
  const std::vector<int> head = ArticleHeads(words, forms);
  std::vector<int> articleOf(n, -1);  // the article before each word
  for (std::size_t a = 0; a < n; ++a) {
    if (head[a] >= 0) articleOf[static_cast<std::size_t>(head[a])] = static_cast<int>(a);
  }
  // An adjective after the noun it agrees with: a word without an article
  // of its own, of an adjective's form that the noun stands in.
  std::vector<int> adjectiveOf(n, -1);
  std::vector<bool> placed(n, false);
  for (std::size_t h = 0; h < n; ++h) {
    const WordForm fh = forms[words[h]];
    if (IsArticle(fh) || placed[h]) continue;
    const unsigned stands = NounForms(fh, articleOf[h], words, forms);
    if (stands == 0) continue;
    for (std::size_t j = 0; j < n; ++j) {
      const WordForm fj = forms[words[j]];
      if (j == h || placed[j] || IsArticle(fj) || articleOf[j] >= 0 || adjectiveOf[j] >= 0)
        continue;
      if ((form::Forms(fj, form::kAdjective) & stands) == 0) continue;
      // A word that could be the noun of the two goes first when the other
      // could not be one (CASA BELLA, not BELLA CASA made CASA's adjective).
      adjectiveOf[h] = static_cast<int>(j);
      placed[j] = placed[h] = true;
      break;
    }
  }
  std::vector<std::uint32_t> order;
  order.reserve(n);
  std::vector<bool> out(n, false);
  const auto put = [&](std::size_t i) {
    if (out[i]) return;
    out[i] = true;
    order.push_back(words[i]);
  };
  for (std::size_t i = 0; i < n; ++i) {
    if (IsArticle(forms[words[i]]) || out[i]) continue;
    bool isAdjective = false;
    for (std::size_t h = 0; h < n; ++h) isAdjective = isAdjective || adjectiveOf[h] == static_cast<int>(i);
    if (isAdjective) continue;  // put after its noun
    if (articleOf[i] >= 0) put(static_cast<std::size_t>(articleOf[i]));
    put(i);
    if (adjectiveOf[i] >= 0) put(static_cast<std::size_t>(adjectiveOf[i]));
  }
  // The lone articles last: before no word they do not agree with (but
  // one another, when there are two).
  for (std::size_t i = 0; i < n; ++i) put(i);
  return order;
}

void ArrangePages(std::vector<RankedAnagram>& best, const WordStore& store, std::size_t pageSize) {
  if (best.size() <= pageSize) return;  // one page: best first as it is
  std::vector<RankedAnagram> pool = std::move(best);
  best.clear();
  best.reserve(pool.size());
  std::vector<std::pair<std::uint32_t, int>> uses;  // words of the page, and in how many
  std::vector<bool> taken(pool.size(), false);
  std::size_t left = pool.size(), firstLeft = 0;
  const auto usesOf = [&uses](std::uint32_t w) -> int* {
    for (auto& [word, n] : uses) {
      if (word == w) return &n;
    }
    return nullptr;
  };
  while (left > 0) {
    uses.clear();
    std::vector<std::size_t> page;
    for (std::size_t k = firstLeft; k < pool.size() && page.size() < pageSize; ++k) {
      if (taken[k]) continue;
      bool fits = true;
      for (const std::uint32_t w : pool[k].words) {
        const int* n = store.Length(w) >= kVariedLength ? usesOf(w) : nullptr;
        fits = fits && (n == nullptr || *n < kMostPerPage);
      }
      if (!fits) continue;
      page.push_back(k);
      for (const std::uint32_t w : pool[k].words) {
        if (store.Length(w) < kVariedLength) continue;
        if (int* n = usesOf(w)) {
          ++*n;
        } else {
          uses.emplace_back(w, 1);
        }
      }
    }
    // Too few kept the rule: the best of the others fill the page.
    for (std::size_t k = firstLeft; k < pool.size() && page.size() < pageSize; ++k) {
      if (!taken[k] && std::find(page.begin(), page.end(), k) == page.end()) page.push_back(k);
    }
    std::sort(page.begin(), page.end());
    for (const std::size_t k : page) {
      taken[k] = true;
      best.push_back(std::move(pool[k]));
    }
    left -= page.size();
    while (firstLeft < pool.size() && taken[firstLeft]) ++firstLeft;
  }
}

// Keeps the best few of a stream of anagrams in a heap ordered by RanksBefore, so that the worst
// kept one sits at the front, where Take measures newcomers once the heap is full and Bound reads
// its key. Seed fills the same heap and leaves a sorted list by which Take knows repeats. Best
// sorts a copy, so the heap stays in order.
bool RanksBefore(const RankedAnagram& a, const RankedAnagram& b) {
  if (a.key != b.key) return a.key < b.key;
  return a.words < b.words;
}

RankedAnagrams::RankedAnagrams(const std::vector<std::uint8_t>& costs, std::size_t keep,
                               std::span<const WordForm> forms)
    : costs_(costs),
      forms_(forms),
      slack_(forms.empty() ? 0 : rank::whole::kMostBonus),
      keep_(keep) {
  heap_.reserve(keep);
}

void RankedAnagrams::Take(std::span<const std::uint32_t> words) {
  ++count_;
  if (keep_ == 0) return;
  const std::uint64_t key = WholeCost(words, costs_, forms_);
  if (!seeds_.empty() && key <= seeds_.back().key) {
    const auto at =
        std::lower_bound(seeds_.begin(), seeds_.end(), key,
                         [](const RankedAnagram& a, std::uint64_t k) { return a.key < k; });
    for (auto it = at; it != seeds_.end() && it->key == key; ++it) {
      if (std::equal(words.begin(), words.end(), it->words.begin(), it->words.end())) return;
    }
  }
  if (heap_.size() == keep_) {
    const RankedAnagram& worst = heap_.front();
    // Most anagrams rank below the kept ones: no allocation for them.
    if (key > worst.key) return;
    if (key == worst.key && !std::lexicographical_compare(words.begin(), words.end(),
                                                          worst.words.begin(), worst.words.end()))
      return;
    // The worst one's place is taken, its words' room used again.
    std::pop_heap(heap_.begin(), heap_.end(), RanksBefore);
    RankedAnagram& place = heap_.back();
    place.key = key;
    place.words.assign(words.begin(), words.end());
  } else {
    heap_.push_back({key, std::vector<std::uint32_t>(words.begin(), words.end())});
  }
  std::push_heap(heap_.begin(), heap_.end(), RanksBefore);
  changed_ = true;
}

void RankedAnagrams::Seed(const std::vector<RankedAnagram>& kept) {
  for (const RankedAnagram& a : kept) {
    seeds_.push_back(a);
    if (heap_.size() == keep_) break;
    heap_.push_back(a);
    std::push_heap(heap_.begin(), heap_.end(), RanksBefore);
  }
  std::sort(seeds_.begin(), seeds_.end(), RanksBefore);
  changed_ = true;
}

std::uint64_t RankedAnagrams::Bound() const {
  if (keep_ == 0) return 0;
  return heap_.size() < keep_ ? UINT64_MAX : heap_.front().key + slack_;
}

std::vector<RankedAnagram> RankedAnagrams::Best() const {
  std::vector<RankedAnagram> best = heap_;
  std::sort(best.begin(), best.end(), RanksBefore);
  return best;
}

bool RankedAnagrams::TakeChanged() {
  const bool was = changed_;
  changed_ = false;
  return was;
}
