/*
 * Turns a report definition into pages of placed items. Bands flow downwards from `y_`: each is
 * resolved into items placed within the band, measured, moved to a fresh page when it would run
 * into the footer, and then shifted to its place on the page. Sub-reports take the same path
 * recursively and share the page and `y_`, while each run keeps totals of its own. The page count
 * is known only once all pages exist, so texts that show it stay blank until the end.
 */
#include "report_renderer.h"

#include "report_definition.h"

#include "db/dataset.h"
#include "db/field_value.h"

#include <QFontMetricsF>
#include <QHash>
#include <algorithm>

namespace pcp::framework {
namespace {

const QString defaultDateTimeFormat = QStringLiteral("dd/MM/yyyy hh:mm:ss");

// Report units are pixels at 96 dpi, so a font sized in pixels measures and
// draws the same on every device the pages are scaled onto. Text is not
// shaped: a ligature glyph ("fi" in many fonts) would reach the PDF as one
// compatibility character, and the printed text could then not be searched or
// copied as typed.
QFont reportTextFont(const QFont& font)
{
    QFont sized = font;
    sized.setStyleStrategy(QFont::StyleStrategy(sized.styleStrategy() | QFont::PreferNoShaping));
    // A font sized in points has no pixel size. 8 points become 8 * 96 / 72 = 10.67, rounded to 11
    // pixels; the minimum of 1 keeps the size valid.
    if (font.pixelSize() <= 0)
        sized.setPixelSize(std::max(1, qRound(font.pointSizeF() * 96.0 / 72.0)));
    return sized;
}

// Sums and row count over the rows of one group, or of the whole report.
struct Totals {
    int count = 0;
    QHash<QString, double> sums; // by upper-cased field name

    void reset()
    {
        // Only the values are cleared. The field names must stay, as they were registered once in
        // `prepareRun` for the whole run.
        count = 0;
        for (double& sum : sums)
            sum = 0;
    }
};

// A placed item, and whether it shows the page count, known only at the end.
struct Placement {
    PlacedItem item;
    bool awaitsPageCount = false;
};

// One pass over a report, with one entry in `groupTotals` for each group level. It refers to the
// definition, which has to outlive it.
struct ReportRun {
    ReportDefinition& report;
    std::vector<Totals> groupTotals;
    Totals reportTotals;

    const Totals& totalsOf(const ReportBand& band) const
    {
        for (size_t level = 0; level < report.groups.size(); ++level) {
            // Bands are recognised by address, so this works only with the definition's own bands,
            // not with copies. Every band outside the groups, the detail included, gets the
            // report's totals.
            if (&band == &report.groups[level].header || &band == &report.groups[level].footer)
                return groupTotals[level];
        }
        return reportTotals;
    }
};

class Renderer {
public:
    Renderer(ReportDefinition& root, const QDateTime& printedAt)
        : root_(root)
        , printedAt_(printedAt)
    {
        // The paper, left margin and footer position are fixed here, before `beforePrint` runs;
        // changing them in that hook has no effect on these values.
        layout_.pageLayout = root.pageLayout();
        const QSizeF page = root.pageSize();
        left_ = root.marginsMm.left() * reportUnitsPerMm;
        footerTop_ = page.height() - root.marginsMm.bottom() * reportUnitsPerMm - root.pageFooter.height;
    }

    ReportLayout run()
    {
        // The totals are sized before `beforePrint`, so the root's groups and Sum items have to be
        // in place already.
        ReportRun rootRun = prepareRun(root_);
        // `startPage` and `endPage` print the root's page bands through this pointer, so it is set
        // before the first page.
        rootRun_ = &rootRun;
        if (root_.beforePrint)
            root_.beforePrint(); // before the page header: it may fill that
        startPage();
        runReport(rootRun);
        endPage();
        // Taken after the last footer is placed, since that footer may itself show the page count.
        const QString pageCount = QString::number(layout_.pageCount());
        for (const auto& [page, item] : pageCountItems_)
            layout_.pages[page].items[item].text = pageCount;
        // The layout is moved out, so a Renderer serves for one run only.
        return std::move(layout_);
    }

private:
    static ReportRun prepareRun(ReportDefinition& report)
    {
        ReportRun run{report, std::vector<Totals>(report.groups.size()), {}};
        auto collectSums = [&run](const ReportBand& band) {
            for (const ReportItem& item : band.items) {
                if (item.kind != ReportItem::Kind::Sum)
                    continue;
                // Every field gets an entry in all totals at once. Two Sum items on the same field
                // share one entry, so its value is added once per row and not twice.
                run.reportTotals.sums.insert(item.field.toUpper(), 0);
                for (Totals& totals : run.groupTotals)
                    totals.sums.insert(item.field.toUpper(), 0);
            }
        };
        collectSums(report.columnHeader);
        collectSums(report.detail);
        collectSums(report.summary);
        collectSums(report.pageFooter);
        for (const ReportGroup& group : report.groups) {
            collectSums(group.header);
            collectSums(group.footer);
        }
        return run;
    }

    void runReport(ReportRun& run)
    {
        ReportDefinition& report = run.report;
        // While the run is in this list, pages started by its bands or by its sub-reports repeat
        // its column header.
        running_.push_back(&run);
        printBand(report.columnHeader, run);
        if (report.dataset)
            runRows(run, *report.dataset);
        else
            printBand(report.detail, run);
        // Also printed when the dataset has no rows; the run stays listed until it is done, so a
        // break here still repeats the column header.
        printBand(report.summary, run);
        running_.pop_back();
    }

    void runRows(ReportRun& run, db::Dataset& dataset)
    {
        if (!dataset.isActive())
            dataset.open();
        dataset.disableControls();
        const bool hadRow = !dataset.isEmpty();
        // The walk moves the dataset's cursor, so the current row is remembered and returned to
        // afterwards, also when a band throws.
        const db::Bookmark position = hadRow ? dataset.bookmark() : db::Bookmark();
        try {
            walkRows(run, dataset);
        } catch (...) {
            restore(dataset, hadRow, position);
            throw;
        }
        restore(dataset, hadRow, position);
    }

    static void restore(db::Dataset& dataset, bool hadRow, db::Bookmark position)
    {
        // A dataset that was empty has no row to return to, and a bookmark may have become invalid
        // during the walk. The controls are enabled again in either case.
        if (hadRow && dataset.bookmarkValid(position))
            dataset.gotoBookmark(position);
        dataset.enableControls();
    }

    void walkRows(ReportRun& run, db::Dataset& dataset)
    {
        ReportDefinition& report = run.report;
        std::vector<int> keyFields;
        // Looked up once, because the keys are compared by index for every row.
        for (const ReportGroup& group : report.groups)
            keyFields.push_back(dataset.fieldByName(group.keyField).index());

        size_t firstStarting = 0; // outermost group level that starts at the current row
        for (dataset.first(); !dataset.eof(); dataset.next()) {
            // Starts at 0 for the first row, so all headers print, outermost first. Later rows
            // print only the headers of groups that ended on the row before.
            for (size_t level = firstStarting; level < report.groups.size(); ++level) {
                run.groupTotals[level].reset();
                printBand(report.groups[level].header, run);
            }
            // Added before the detail prints, so a total shown there includes the current row.
            // Group headers print earlier and see the totals just reset.
            accumulate(run, dataset);
            printBand(report.detail, run);

            // `recNo` counts from 1 and `valueAt` from 0. The next row is read without moving the
            // cursor, so the footers still print fields of the last row of their group.
            const int row = dataset.recNo() - 1;
            // After the last row this stays 0 and every group ends.
            size_t firstEnding = 0;
            if (row + 1 < dataset.recordCount()) {
                firstEnding = report.groups.size();
                for (size_t level = 0; level < keyFields.size(); ++level) {
                    if (dataset.valueAt(row + 1, keyFields[level]) != dataset.valueAt(row, keyFields[level])) {
                        // A change at one level ends all levels inside it. With groups 0 and 1, a
                        // new key at level 1 ends only level 1, while a new key at level 0 ends
                        // both, even if level 1 keeps its value.
                        firstEnding = level;
                        break;
                    }
                }
            }
            // Footers print innermost first. The test comes before the decrement, so the unsigned
            // level is not used after wrapping: from size 2 and `firstEnding` 0 it runs 1, 0 and
            // stops.
            for (size_t level = report.groups.size(); level-- > firstEnding;)
                printBand(report.groups[level].footer, run);
            firstStarting = firstEnding;
        }
    }

    // Every totals holds the same summed fields: each is read once per row.
    static void accumulate(ReportRun& run, db::Dataset& dataset)
    {
        ++run.reportTotals.count;
        for (Totals& totals : run.groupTotals)
            ++totals.count;
        for (auto sum = run.reportTotals.sums.begin(); sum != run.reportTotals.sums.end(); ++sum) {
            const double value = dataset.fieldByName(sum.key()).asFloat();
            sum.value() += value;
            for (Totals& totals : run.groupTotals)
                totals.sums[sum.key()] += value;
        }
    }

    void startPage()
    {
        // The page is added first: `put` writes to the last page, and the page number is the count
        // of pages so far.
        layout_.pages.emplace_back();
        y_ = root_.marginsMm.top() * reportUnitsPerMm;
        placeBand(root_.pageHeader, *rootRun_);
        // Column headers of the reports still running head every page they reach.
        for (ReportRun* run : running_)
            placeBand(run->report.columnHeader, *run);
        // The top of the free area, below the headings; `printBand` compares with it to see
        // whether anything has been printed here yet.
        contentTop_ = y_;
    }

    void endPage()
    {
        y_ = footerTop_;
        placeBand(root_.pageFooter, *rootRun_);
    }

    void printBand(const ReportBand& band, ReportRun& run)
    {
        if (band.isEmpty() || (band.printWhen && !band.printWhen()))
            return;
        std::vector<Placement> items = itemsOf(band, run);
        const double height = heightOf(band, items);
        // With `footerTop_` at 1054, a band 20 high at 1040 would end at 1060 and moves on. A band
        // too tall for any page is printed where the content starts, as another break would gain
        // it nothing.
        if (y_ + height > footerTop_ && y_ > contentTop_) {
            endPage();
            startPage();
            // The first list can be dropped freely: page count items are recorded only in `put`.
            items = itemsOf(band, run); // page numbers belong to the new page
        }
        put(items, height);
        for (const SubReport& sub : band.subReports) {
            // Asked before `open`, so a sub-report that is not wanted does not touch its dataset.
            if (sub.printWhen && !sub.printWhen())
                continue;
            if (sub.open)
                sub.open();
            if (sub.report->beforePrint)
                sub.report->beforePrint();
            // Built after `open` and `beforePrint`, so the groups and sums those hooks set up are
            // counted. Its totals start from zero for each master row.
            ReportRun subRun = prepareRun(*sub.report);
            runReport(subRun);
        }
    }

    // Page header, page footer and repeated column headers: never break a page.
    void placeBand(const ReportBand& band, ReportRun& run)
    {
        // Sub-reports attached to such a band are not printed, since only `printBand` runs them.
        if (band.isEmpty() || (band.printWhen && !band.printWhen()))
            return;
        std::vector<Placement> items = itemsOf(band, run);
        put(items, heightOf(band, items));
    }

    static double heightOf(const ReportBand& band, const std::vector<Placement>& items)
    {
        double height = band.height;
        // Rectangles are still relative to the band here, so the bottom is the height needed: an
        // item at 4 that has grown to 30 stretches a band of 20 to 34.
        for (const Placement& placement : items)
            height = std::max(height, placement.item.rect.bottom());
        return height;
    }

    void put(std::vector<Placement>& items, double height)
    {
        ReportPage& page = layout_.pages.back();
        for (Placement& placement : items) {
            placement.item.rect.translate(left_, y_);
            // Stored as positions, as pointers would break when the vectors grow. The size before
            // the append is the index the item is about to get.
            if (placement.awaitsPageCount)
                pageCountItems_.emplace_back(layout_.pages.size() - 1, page.items.size());
            page.items.push_back(std::move(placement.item));
        }
        y_ += height;
    }

    // The band's items with their texts and images resolved, placed within the band.
    std::vector<Placement> itemsOf(const ReportBand& band, ReportRun& run) const
    {
        std::vector<Placement> placed;
        for (const ReportItem& item : band.items)
            place(item, run, run.totalsOf(band), placed);
        return placed;
    }

    void place(const ReportItem& item, ReportRun& run, const Totals& totals, std::vector<Placement>& placed) const
    {
        using Kind = ReportItem::Kind;
        switch (item.kind) {
        case Kind::Text:
            placed.push_back(text(item, item.text));
            return;
        case Kind::FieldText: {
            db::Field& field = fieldOf(item, run);
            placed.push_back(text(item, item.displayFormat.isEmpty()
                                            ? field.displayText()
                                            : db::displayText(field.value(), field.type(), item.displayFormat)));
            return;
        }
        case Kind::PageNumber:
            placed.push_back(text(item, QString::number(layout_.pageCount())));
            return;
        case Kind::PageCount:
            // Measured while blank, so a page count never makes its band grow.
            placed.push_back(text(item, QString()));
            placed.back().awaitsPageCount = true;
            return;
        case Kind::PrintDateTime:
            placed.push_back(text(item, printedAt_.toString(item.displayFormat.isEmpty() ? defaultDateTimeFormat
                                                                                        : item.displayFormat)));
            return;
        case Kind::Sum:
            placed.push_back(text(item, db::displayText(totals.sums.value(item.field.toUpper()), db::FieldType::Numeric,
                                                        item.displayFormat)));
            return;
        case Kind::Count:
            placed.push_back(text(item, db::displayText(totals.count, db::FieldType::Integer, item.displayFormat)));
            return;
        case Kind::Image:
            // An empty image leaves no item behind; the same goes for field bytes that cannot be
            // decoded.
            if (!item.image.isNull())
                placed.push_back({PlacedItem{PlacedItem::Kind::Image, item.rect, {}, {}, 0, item.image}});
            return;
        case Kind::FieldImage: {
            const QImage image = QImage::fromData(fieldOf(item, run).value().toByteArray());
            if (!image.isNull())
                placed.push_back({PlacedItem{PlacedItem::Kind::Image, item.rect, {}, {}, 0, image}});
            return;
        }
        case Kind::CheckBox: {
            // The box is a square on the shorter side, kept at the top left: an item of 40 by 12
            // gives 12 by 12.
            const double side = std::min(item.rect.width(), item.rect.height());
            const QRectF square(item.rect.topLeft(), QSizeF(side, side));
            placed.push_back({PlacedItem{PlacedItem::Kind::Box, square, {}, {}, 0, {}}});
            if (fieldOf(item, run).asFloat() != 0) {
                Placement mark = text(item, QStringLiteral("X"));
                // The mark takes the square in place of the item's rectangle, so that it is
                // centred in the box.
                mark.item.rect = square;
                mark.item.textFlags = Qt::AlignCenter;
                placed.push_back(mark);
            }
            return;
        }
        case Kind::Line:
            placed.push_back({PlacedItem{PlacedItem::Kind::Line, item.rect, {}, {}, 0, {}}});
            return;
        case Kind::Box:
            placed.push_back({PlacedItem{PlacedItem::Kind::Box, item.rect, {}, {}, 0, {}}});
            return;
        }
    }

    static db::Field& fieldOf(const ReportItem& item, ReportRun& run)
    {
        // Reads the dataset of the run's own report, not that of the master. Field items therefore
        // need a report that has a dataset.
        return run.report.dataset->fieldByName(item.field);
    }

    static Placement text(const ReportItem& item, const QString& value)
    {
        PlacedItem placed{PlacedItem::Kind::Text, item.rect, value, reportTextFont(item.font),
                          int(item.alignment) | (item.wordWrap ? int(Qt::TextWordWrap) : 0), {}};
        if (item.wordWrap && !value.isEmpty()) {
            // Measured at the item's width with practically unlimited height. The item only grows:
            // one 12 high whose text needs 36 becomes 36, and `heightOf` then stretches the band.
            const QRectF needed = QFontMetricsF(placed.font).boundingRect(
                QRectF(0, 0, item.rect.width(), 1e6), placed.textFlags, value);
            placed.rect.setHeight(std::max(item.rect.height(), needed.height()));
        }
        return {placed};
    }

    ReportDefinition& root_;
    QDateTime printedAt_;
    ReportLayout layout_;
    ReportRun* rootRun_ = nullptr;
    // Outermost first, which is also the order their column headers repeat in. The runs live on
    // the stack of their callers and are removed before they end.
    std::vector<ReportRun*> running_;
    std::vector<std::pair<size_t, size_t>> pageCountItems_; // page, item
    double left_ = 0;
    double footerTop_ = 0;
    // Where the next band starts on the current page, in report units from the top of the sheet.
    double y_ = 0;
    double contentTop_ = 0;
};

} // namespace

ReportLayout renderReport(ReportDefinition& report, const QDateTime& printedAt)
{
    return Renderer(report, printedAt).run();
}

} // namespace pcp::framework
