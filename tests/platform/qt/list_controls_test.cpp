// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/control.h"
#include "platform/qt/form_window.h"
#include "tests/platform/qt/test_form.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QUrl>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform::qt {
namespace {

using testing::ListForm;

// Casts the window's widget for a control to the Qt type the test expects; on a missing widget or
// a wrong type it records a failure that names the control and returns null.
template <class Widget>
Widget* shown(const FormWindow& window, const Control& control) {
  auto* widget = qobject_cast<Widget*>(window.widgetFor(control));
  EXPECT_NE(widget, nullptr) << control.name;
  return widget;
}

// Reads the shown text of a row from the view's model, in column 0.
std::string entryOf(const QListView& list, int row) {
  return list.model()->index(row, 0).data().toString().toStdString();
}

std::vector<std::string> entriesOf(const QListView& list) {
  std::vector<std::string> entries;
  for (int row = 0; row < list.model()->rowCount(); ++row)
    entries.push_back(entryOf(list, row));
  return entries;
}

// Asks the view's selection model about each row, not the current index, and so gives the rows in
// rising order; with multi selection these can differ from the current row.
std::vector<int> selectedRowsOf(const QListView& list) {
  std::vector<int> rows;
  for (int row = 0; row < list.model()->rowCount(); ++row) {
    if (list.selectionModel()->isRowSelected(row, QModelIndex())) rows.push_back(row);
  }
  return rows;
}

// Gives -1 when the view has no current index, the same value the model's listIndex uses for none.
int currentRowOf(const QListView& list) {
  return list.currentIndex().isValid() ? list.currentIndex().row() : -1;
}

// Clicks the centre of the row's rectangle in the viewport, where an item view takes its mouse
// events; the row has to be in view for the click to land on it.
void clickRow(QListView& list, int row, Qt::KeyboardModifiers modifiers = {}) {
  const QRect at = list.visualRect(list.model()->index(row, 0));
  QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, at.center());
}

// The model is declared before the window, so it is built first and destroyed after the window
// that refers to it.
class ListControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<FormWindow>(model.form);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }

  ListForm model;
  std::unique_ptr<FormWindow> window;
};

// Each kind of control is checked at its pixel rectangle; the timer may have no widget at all, and
// any widget it has stays hidden.
TEST_F(ListControlsTest, EachKindSitsAtItsTwipsInPixelsAndTheTimerIsNeverShown) {
  const struct {
    const char* name;
    const Control& control;
    QRect pixels;
  } rows[] = {
      {"check box", model.check, QRect(10, 10, 120, 20)},
      {"list box", model.list, QRect(10, 40, 120, 120)},
      {"combo box", model.combo, QRect(140, 10, 120, 22)},
      {"progress bar", model.progress, QRect(140, 40, 120, 20)},
      {"drive list", model.drives, QRect(140, 70, 120, 22)},
      {"folder tree", model.folders, QRect(270, 10, 120, 200)},
  };
  for (const auto& row : rows) {
    // SCOPED_TRACE puts the row's name on every failure inside the loop.
    SCOPED_TRACE(row.name);
    ASSERT_NE(window->widgetFor(row.control), nullptr);
    EXPECT_EQ(window->widgetFor(row.control)->geometry(), row.pixels);
    EXPECT_TRUE(window->widgetFor(row.control)->isVisible());
  }
  const QWidget* timer = window->widgetFor(model.timer);
  EXPECT_TRUE(timer == nullptr || !timer->isVisible());
}

// The steps run in order, each on the state the last one left: the entries and listIndex of one
// step carry into the next.
TEST_F(ListControlsTest, AListBoxShowsTheModelsEntriesCurrentEntryAndSelection) {
  Control& list = model.list;
  const struct {
    const char* name;
    std::function<void()> change;
    std::vector<std::string> entries;
    int current;
    std::vector<int> selectedRows;
  } steps[] = {
      {"single selection selects the current entry",
       [&] {
         list.items = {"b", "d", "f"};
         list.listIndex = 1;
       },
       {"b", "d", "f"},
       1,
       {1}},
      {"an entry sorted in before the current one moves it",
       [&] {
         // Sorted, "a" goes in before "b", and addItem itself moves listIndex from 1 to 2, before
         // any refresh.
         list.sorted = true;
         list.addItem("a");
       },
       {"a", "b", "d", "f"},
       2,
       {2}},
      {"no current entry", [&] { list.listIndex = -1; }, {"a", "b", "d", "f"}, -1, {}},
      {"a current entry past the end shows none", [&] { list.listIndex = 9; }, {"a", "b", "d", "f"}, -1, {}},
      {"multi selection shows the model's selection, not the current entry",
       [&] {
         list.multiSelect = true;
         list.selected = {true, false, true, false};
         list.listIndex = 3;
       },
       {"a", "b", "d", "f"},
       3,
       {0, 2}},
      {"missing selection flags mean not selected",
       [&] {
         // listIndex is still 3 from the step before, past the end of three entries, so no row is
         // current; the two flags cover only "x" and "y", and "z" counts as not selected.
         list.items = {"x", "y", "z"};
         list.selected = {false, true};
       },
       {"x", "y", "z"},
       -1,
       {1}},
      {"a cleared list", [&] { list.clearItems(); }, {}, -1, {}},
  };
  auto* box = shown<QListView>(*window, list);
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    step.change();
    // listIndex and the flags are copied before refresh and compared after it, so drawing the
    // model must never write back into it.
    const int listIndex = list.listIndex;
    const std::vector<bool> selected = list.selected;
    window->refresh();
    EXPECT_EQ(entriesOf(*box), step.entries);
    EXPECT_EQ(currentRowOf(*box), step.current);
    EXPECT_EQ(selectedRowsOf(*box), step.selectedRows);
    EXPECT_EQ(list.listIndex, listIndex) << "showing the model changed it";
    EXPECT_EQ(list.selected, selected) << "showing the model changed it";
  }
}

TEST_F(ListControlsTest, ClicksInAListBoxReachTheCurrentEntryAndSelectionBeforeTheHandler) {
  const struct {
    const char* name;
    bool multiSelect;
    std::vector<std::pair<int, Qt::KeyboardModifiers>> clicks;
    int current;
    std::vector<bool> selected;
  } rows[] = {
      {"single selection moves the current entry",
       false,
       {{1, {}}, {3, {}}},
       3,
       {false, false, false, false}},
      {"multi selection with Ctrl adds to the selection",
       true,
       {{1, {}}, {3, Qt::ControlModifier}},
       3,
       {false, true, false, true}},
      {"multi selection with Ctrl on a selected entry drops it",
       true,
       {{0, {}}, {2, Qt::ControlModifier}, {0, Qt::ControlModifier}},
       0,
       {false, false, true, false}},
  };
  auto* box = shown<QListView>(*window, model.list);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The last row's handler refers to that row's currentAtClick, which no longer exists, so the
    // handler is dropped before the list is emptied and refilled.
    model.list.onClick = nullptr;
    model.list.clearItems();
    // An empty refresh, then a full one, so no current row or selection left by the last row's
    // clicks carries into this row.
    window->refresh();
    model.list.items = {"one", "two", "three", "four"};
    model.list.selected.assign(4, false);
    model.list.multiSelect = row.multiSelect;
    window->refresh();
    std::vector<int> currentAtClick;
    // The handler records listIndex as it runs: matching the clicked rows shows the model was
    // written before each handler call.
    model.list.onClick = [&] { currentAtClick.push_back(model.list.listIndex); };
    for (const auto& [at, modifiers] : row.clicks)
      clickRow(*box, at, modifiers);
    std::vector<int> clicked;
    for (const auto& click : row.clicks)
      clicked.push_back(click.first);
    EXPECT_EQ(currentAtClick, clicked);
    EXPECT_EQ(model.list.listIndex, row.current);
    EXPECT_EQ(model.list.selected, row.selected);
  }
}

// The keys and the double click a file list answers, each with the current
// entry already written when the handler runs; other keys move as ever.
TEST_F(ListControlsTest, ADoubleClickOrEnterOpensTheCurrentEntryAndBackspaceGoesBack) {
  // The handlers read currentItem, so each entry they hear shows the current entry had already
  // been written when they ran.
  auto* list = shown<QListView>(*window, model.list);
  model.list.items = {"... go up", "pub/", "a.txt"};
  model.list.multiSelect = true;
  window->refresh();
  std::vector<std::string> heard;
  model.list.onOpenEntry = [&] { heard.push_back("open " + model.list.currentItem()); };
  model.list.onGoBack = [&] { heard.push_back("back " + model.list.currentItem()); };
  list->setFocus();

  const QRect pub = list->visualRect(list->model()->index(1, 0));
  // A double click is a click, then the second press.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, pub.center());
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, pub.center());
  // Down moves the current entry from "pub/" to "a.txt"; Return and Enter then each open it, and
  // Backspace goes back with "a.txt" still current.
  QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Return);
  QTest::keyClick(list, Qt::Key_Enter);
  QTest::keyClick(list, Qt::Key_Backspace);
  EXPECT_EQ(heard, (std::vector<std::string>{"open pub/", "open a.txt", "open a.txt", "back a.txt"}));

  heard.clear();
  // A disabled list sends no handler call even for a key its enabled form answers.
  model.list.enabled = false;
  window->refresh();
  QTest::keyClick(list, Qt::Key_Backspace);
  EXPECT_EQ(heard, std::vector<std::string>{}) << "a disabled list answers nothing";
}

// After the first build of 100000 rows, the spy counts each modelReset, the sign of a full
// rebuild.
TEST_F(ListControlsTest, ALongListIsBuiltOnceAndGrowsWithoutARebuild) {
  for (int entry = 0; entry < 100000; ++entry)
    model.list.addItem("file" + std::to_string(entry));
  window->refresh();
  auto* box = shown<QListView>(*window, model.list);
  ASSERT_EQ(box->model()->rowCount(), 100000);
  QSignalSpy rebuilds(box->model(), &QAbstractItemModel::modelReset);

  window->refresh();
  EXPECT_EQ(rebuilds.count(), 0) << "an unchanged list was rebuilt";

  // An added entry shows up as row 100000 without a reset.
  model.list.addItem("last");
  window->refresh();
  EXPECT_EQ(rebuilds.count(), 0) << "a list that only grew was rebuilt";
  EXPECT_EQ(entryOf(*box, 100000), "last");

  // An entry changed in place shows its new text, and the row count of 100001 shows that no row
  // was lost.
  model.list.items[5] = "renamed";
  window->refresh();
  EXPECT_EQ(entryOf(*box, 5), "renamed");
  EXPECT_EQ(box->model()->rowCount(), 100001);
}

TEST_F(ListControlsTest, AComboBoxTakesTypingAndChoicesAndShowsTheRewrittenText) {
  Control& combo = model.combo;
  combo.items = {"ASCII", "Binary"};
  int changes = 0;
  int clicks = 0;
  // The handler writes the text back in upper case, so the box has to show the rewritten text
  // while the typing goes on.
  combo.onChange = [&] {
    ++changes;
    std::string upper = combo.text();
    for (char& letter : upper)
      letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    combo.setText(upper);
  };
  combo.onClick = [&] { ++clicks; };
  window->refresh();
  auto* box = shown<QComboBox>(*window, combo);
  ASSERT_TRUE(box->isEditable());

  QTest::keyClicks(box->lineEdit(), "bin");
  EXPECT_EQ(combo.text(), "BIN");
  EXPECT_EQ(box->currentText(), "BIN");
  // The cursor stays at the end of "BIN", position 3, after the handler rewrites the text.
  EXPECT_EQ(box->lineEdit()->cursorPosition(), 3);
  EXPECT_EQ(box->count(), 2) << "typing must not add entries";
  QTest::keyClick(box->lineEdit(), Qt::Key_Return);
  EXPECT_EQ(box->count(), 2) << "Enter must not add entries";
  EXPECT_EQ(clicks, 0);

  const int changesBefore = changes;
  box->showPopup();
  QAbstractItemView* popup = box->view();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(popup->window()));
  // Choosing "Binary" from the popup sets listIndex to 1, runs onClick once and onChange at least
  // once, and onChange turns the text into "BINARY".
  QTest::mouseClick(popup->viewport(), Qt::LeftButton, {},
                    popup->visualRect(popup->model()->index(1, 0)).center());
  EXPECT_EQ(combo.text(), "BINARY");
  EXPECT_EQ(combo.listIndex, 1);
  EXPECT_EQ(clicks, 1);
  EXPECT_GT(changes, changesBefore);
  EXPECT_EQ(box->currentText(), "BINARY");

  combo.items = {"ASCII", "Binary", "EBCDIC"};
  combo.listIndex = -1;
  combo.onChange = nullptr;
  // The handler is cleared, so "typed" stays as set; the rebuild to three entries with no current
  // entry must keep that text.
  combo.setText("typed");
  window->refresh();
  EXPECT_EQ(box->count(), 3);
  EXPECT_EQ(box->currentText(), "typed") << "rebuilt entries must not replace the model's text";
}

TEST_F(ListControlsTest, AProgressBarFollowsTheModelWithoutText) {
  const struct {
    const char* name;
    int minimum, maximum, progress;
    int shownMinimum, shownMaximum, shownValue;
  } rows[] = {
      {"within the range", 0, 100, 40, 0, 100, 40},
      {"another range", 10, 20, 15, 10, 20, 15},
      {"past the end shows full", 0, 100, 140, 0, 100, 100},
      {"before the start shows empty", 0, 100, -5, 0, 100, 0},
      {"an empty range shows an empty bar, not a busy one", 0, 0, 0, 0, 1, 0},
  };
  auto* bar = shown<QProgressBar>(*window, model.progress);
  EXPECT_FALSE(bar->isTextVisible());
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    model.progress.minimum = row.minimum;
    model.progress.maximum = row.maximum;
    model.progress.progress = row.progress;
    window->refresh();
    EXPECT_EQ(bar->minimum(), row.shownMinimum);
    EXPECT_EQ(bar->maximum(), row.shownMaximum);
    EXPECT_EQ(bar->value(), row.shownValue);
  }
}

// A transfer tells its file and speed over the bar and what stops it in the tooltip.
TEST_F(ListControlsTest, AProgressBarShowsItsCaptionAsItStandsAndItsToolTip) {
  auto* bar = shown<QProgressBar>(*window, model.progress);
  const struct {
    const char* caption;
    const char* toolTip;
  } rows[] = {
      {"1 of 3: 42%, 1.5 MB/s", "Esc stops the transfer."},
      {"100%p %v of %m", "100%p.bin"},  // Qt's format would replace these
      {"", ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.caption);
    model.progress.caption = row.caption;
    model.progress.toolTip = row.toolTip;
    window->refresh();
    // The text shows only when the caption is not empty, and comes back character for character.
    EXPECT_EQ(bar->isTextVisible(), *row.caption != '\0');
    EXPECT_EQ(bar->text().toStdString(), row.caption);
    EXPECT_EQ(bar->toolTip().toStdString(), row.toolTip);
  }
}

TEST_F(ListControlsTest, AClickOnACheckBoxTurnsItsValueBeforeTheHandlerWhichMayTurnItBack) {
  auto* box = shown<QCheckBox>(*window, model.check);
  bool valueAtClick = false;
  // The value is already true when the handler runs, so the handler sees the new state.
  model.check.onClick = [&] { valueAtClick = model.check.value(); };
  QTest::mouseClick(box, Qt::LeftButton);
  EXPECT_TRUE(valueAtClick);
  EXPECT_TRUE(model.check.value());
  EXPECT_TRUE(box->isChecked());

  // This click would turn the box off, but the handler sets it back to true, and the box must show
  // what the model holds afterward.
  model.check.onClick = [&] { model.check.setValue(true); };
  QTest::mouseClick(box, Qt::LeftButton);
  EXPECT_TRUE(model.check.value());
  EXPECT_TRUE(box->isChecked());
}

TEST_F(ListControlsTest, ADriveListShowsTheVolumeOfTheModelsPathAndAChoiceChangesIt) {
  auto* drives = shown<QComboBox>(*window, model.drives);
  EXPECT_FALSE(drives->isEditable());
  std::vector<std::string> volumes;
  for (int entry = 0; entry < drives->count(); ++entry)
    volumes.push_back(drives->itemText(entry).toStdString());
  EXPECT_NE(std::find(volumes.begin(), volumes.end(), "/"), volumes.end()) << "the root volume is listed";

  // With these volumes, a path shows the deepest volume that holds it: "/media/stick/photos" picks
  // index 1 over "/", "/media/stickers" picks "/" because "/media/stick" counts only at a folder
  // boundary, and an empty path picks none.
  model.drives.items = {"/", "/media/stick", "/media/stick2"};
  const struct {
    const char* name;
    std::string text;
    int shows;
  } rows[] = {
      {"a volume itself", "/media/stick2", 2},
      {"a folder on a volume shows the deepest volume holding it", "/media/stick/photos", 1},
      {"a name that only begins like a volume is not on it", "/media/stickers", 0},
      {"nothing", "", -1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    model.drives.setText(row.text);
    window->refresh();
    EXPECT_EQ(drives->currentIndex(), row.shows);
  }

  model.drives.setText("/media/stick");
  window->refresh();
  int changes = 0;
  model.drives.onChange = [&] { ++changes; };
  // Down moves the choice from "/media/stick" to "/media/stick2", writes that into the model's
  // text and calls onChange once.
  QTest::keyClick(drives, Qt::Key_Down);
  EXPECT_EQ(model.drives.text(), "/media/stick2");
  EXPECT_EQ(changes, 1);
}

TEST(FolderTreeTest, ShowsTheModelsFolderInViewAndAClickChoosesAnother) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const QDir top(root.path());
  ASSERT_TRUE(top.mkpath("alpha/inner"));
  ASSERT_TRUE(top.mkpath("beta"));
  ASSERT_TRUE(top.mkpath(".hidden"));
  // Enough folders around it to push it out of view as they arrive.
  for (int other = 0; other < 500; ++other)
    ASSERT_TRUE(top.mkpath(QStringLiteral("alpha/%1").arg(other, 3, 10, QLatin1Char('0'))));
  const QString inner = top.filePath("alpha/inner");
  ListForm model;
  // Set before the window exists, as a dialog opens on its current folder:
  // the tree is filled before it has its size and before any folder is read.
  model.folders.setText(inner.toStdString());
  FormWindow window(model.form);
  auto* tree = shown<QTreeView>(window, model.folders);
  auto* folders = qobject_cast<QFileSystemModel*>(tree->model());
  ASSERT_NE(folders, nullptr);
  // The spy is made before show, so it catches folders read while the window first appears.
  QSignalSpy loaded(folders, &QFileSystemModel::directoryLoaded);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_TRUE(tree->isHeaderHidden());
  EXPECT_EQ(folders->filePath(tree->currentIndex()), inner);

  // Every folder on the way is read in the background, and each pushes the
  // rows below it down.
  const auto wasLoaded = [&](const QString& folder) {
    return std::any_of(loaded.begin(), loaded.end(),
                       [&](const QList<QVariant>& signal) { return signal.at(0).toString() == folder; });
  };
  // Waits until each folder from inner up to the root has been read, since each read can push the
  // rows below it down.
  for (QDir above(inner); !above.isRoot(); above.cdUp()) {
    SCOPED_TRACE(above.path().toStdString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return wasLoaded(above.path()); }));
  }
  // Rows come unsorted and are sorted a moment later, which moves it again.
  ASSERT_TRUE(QTest::qWaitFor([&] { return folders->index(inner).row() == 500; }));
  EXPECT_TRUE(QTest::qWaitFor([&] {
    return tree->viewport()->rect().contains(tree->visualRect(tree->currentIndex()));
  })) << "the current folder is out of view";
  // The top folder lists only alpha and beta: the dot folder is hidden.
  EXPECT_EQ(folders->rowCount(folders->index(top.path())), 2)
      << "a hidden folder is listed or one is missing";

  const QModelIndex beta = folders->index(top.filePath("beta"));
  tree->scrollTo(beta);
  int changes = 0;
  model.folders.onChange = [&] { ++changes; };
  // A click on beta writes its full path into the model, calls onChange once and makes beta
  // current.
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(beta).center());
  EXPECT_EQ(model.folders.text(), top.filePath("beta").toStdString());
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(tree->currentIndex(), beta);
}

// An entry's tooltip is asked for only when it is wanted; files dropped from
// the desktop reach the handler as local paths, and nothing else is taken.
TEST_F(ListControlsTest, AListBoxTellsEntryTooltipsAndTakesDroppedFiles) {
  Control& list = model.list;
  list.items = {"a", "b"};
  std::vector<int> asked;
  // The function records each row it is asked for, so the test can tell when tooltips are made; an
  // empty string means no tooltip, and such a row gives an invalid variant.
  list.itemToolTip = [&asked](int index) {
    asked.push_back(index);
    return index == 1 ? std::string("b\nSize: 5 bytes") : std::string();
  };
  window->refresh();
  auto* view = shown<QListView>(*window, list);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(asked.empty()) << "tooltips were made before anyone asked";
  EXPECT_EQ(view->model()->index(1, 0).data(Qt::ToolTipRole).toString().toStdString(), "b\nSize: 5 bytes");
  EXPECT_FALSE(view->model()->index(0, 0).data(Qt::ToolTipRole).isValid());

  // The drag-enter event decides whether the drop is taken; the drop event that follows is what
  // reaches the handler.
  const auto drop = [&](const QList<QUrl>& urls) {
    QMimeData data;
    data.setUrls(urls);
    const QPoint at = view->visualRect(view->model()->index(0, 0)).center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &enter);
    const bool taken = enter.isAccepted();
    QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &dropped);
    return taken;
  };
  const QList<QUrl> files = {QUrl::fromLocalFile("/tmp/one.txt"), QUrl::fromLocalFile("/tmp/my folder"),
                             QUrl("https://example.org/page")};
  EXPECT_FALSE(drop(files)) << "a list without a drop handler took a drop";

  std::vector<std::vector<std::string>> drops;
  // The window is refreshed after the handler is set, as after other model changes.
  list.onDropFiles = [&drops](const std::vector<std::string>& paths) { drops.push_back(paths); };
  window->refresh();
  EXPECT_TRUE(drop(files));
  EXPECT_FALSE(drop({QUrl("https://example.org/page")})) << "a web address was taken as a file";
  // One call only: the web address is left out of the mixed drop, the path with a space keeps its
  // space, and the drop of only a web address is refused and never reaches the handler.
  EXPECT_EQ(drops, (std::vector<std::vector<std::string>>{{"/tmp/one.txt", "/tmp/my folder"}}));
}

}  // namespace
}  // namespace platform::qt
