#pragma once

#include "framework/report_layout.h"
#include "framework/report_output.h"

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace pcp::test {

enum class PdfText {
    // Compatibility characters folded into what they stand for (NFKC): a
    // ligature glyph that reached the file reads as its letters.
    Normalised,
    // As poppler reads it.
    AsStored,
};

// The text of a PDF file, one entry per page.
inline QStringList pdfPages(const QString& path, PdfText form = PdfText::Normalised)
{
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    EXPECT_TRUE(reader.waitForFinished(30000));
    EXPECT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    QString text = QString::fromUtf8(reader.readAllStandardOutput());
    if (form == PdfText::Normalised)
        text = text.normalized(QString::NormalizationForm_KC);
    QStringList pages = text.split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

inline QStringList pdfPages(const framework::ReportLayout& layout, PdfText form = PdfText::Normalised)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    framework::writeReportPdf(layout, path, QStringLiteral("report"));
    return pdfPages(path, form);
}

// Fails unless every text appears in `text`, each after the one before.
inline void expectInOrder(const QString& text, const QStringList& expected)
{
    qsizetype from = 0;
    for (const QString& piece : expected) {
        const qsizetype at = text.indexOf(piece, from);
        ASSERT_GE(at, 0) << "\"" << piece.toStdString() << "\" missing after position " << from << " of:\n"
                         << text.toStdString();
        from = at + piece.size();
    }
}

} // namespace pcp::test
