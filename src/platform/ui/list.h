#pragma once

#include <memory>

#include "platform/ui/widget.h"

namespace ui {

// What a list is, whatever its rows are. The rows are its children, each named by its position.
class ListBase : public Widget {
 public:
  ~ListBase() override;

  int size() const { return static_cast<int>(rows_.size()); }
  bool empty() const { return rows_.empty(); }
  // A removed row leaves the tree and empties its handles at once, but is deleted only at the end of the
  // frame, so its own button may remove it.
  void RemoveAt(int index);
  void Clear() { Truncate(0); }
  void Move(int from, int to);
  // -1 for a widget that is no row of this list.
  int IndexOf(const Widget& row) const;

  // Asks the layout to bring a row into view. `scrollRequests` counts these, so that a repeat is noticed.
  void ScrollTo(int index);
  int scrollTarget() const { return scrollTarget_; }
  int scrollRequests() const { return scrollRequests_; }

 protected:
  ListBase(Widget& parent, std::string name);
  void Truncate(int count);
  Widget& Adopt(Widget* row);
  // Throws for an index outside the list.
  Widget& At(int index) const;

 private:
  void Renumber(int from);

  std::vector<std::unique_ptr<Widget>> rows_;
  int scrollTarget_ = 0;
  int scrollRequests_ = 0;
};

// Rows of one widget class, whose constructor begins (Widget& parent, std::string name). It serves a
// scrolling list as well as a fixed array, such as twelve slots.
template <class Row>
class List : public ListBase {
 public:
  struct Iterator {
    const List* list;
    int index;
    Row& operator*() const { return (*list)[index]; }
    void operator++() { ++index; }
    bool operator!=(const Iterator& end) const { return index < end.index && index < list->size(); }
  };

  List(Widget& parent, std::string name) : ListBase(parent, std::move(name)) {}
  List(Widget& parent, std::string name, int count) : List(parent, std::move(name)) { Resize(count); }

  // The arguments follow the parent and the name in the row's constructor.
  template <class... Arguments>
  Row& Add(Arguments&&... arguments) {
    return static_cast<Row&>(
        Adopt(new Row(*this, std::to_string(size()), std::forward<Arguments>(arguments)...)));
  }
  // Keeps the rows that are there, and adds or removes at the end.
  void Resize(int count) {
    Truncate(count);
    while (size() < count) Add();
  }

  Row& operator[](int index) const { return static_cast<Row&>(At(index)); }
  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, size()}; }
};

}  // namespace ui
