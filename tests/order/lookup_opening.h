#pragma once

#include "framework/TF_PesquisaGlobal5.h"

#include "db/dataset.h"
#include "db/field.h"

#include "support/scripted_message_service.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QToolButton>
#include <gtest/gtest.h>

#include <initializer_list>

// How the next lookup opened: its columns, the search column and operator
// chosen, whether the search panel shows and whether a search by a typed
// text then ran without a message. The lookup is cancelled afterwards.
struct LookupOpening {
    QStringList columns;
    QString field;
    QString operatorName;
    bool searchPanel = false;
    bool searchRan = false;

    void expectNext(ScriptedMessageService& messages, pcp::framework::TF_PesquisaGlobal5& lookup)
    {
        messages.queueModal([this, &messages, &lookup](QWidget&) {
            for (int index = 0; index < lookup.Q_Pesquisa->fieldCount(); ++index)
                columns << lookup.Q_Pesquisa->field(index).name();
            field = lookup.ComboBox_Campo->currentText();
            operatorName = lookup.ComboBox_Operador->currentText();
            searchPanel = lookup.Panel_Pesquisa->isVisibleTo(&lookup);
            if (searchPanel) {
                // A text no row holds, so the dialog stays open.
                lookup.Edit_Pesquisa->setText(QStringLiteral("999999"));
                const qsizetype shown = messages.shown().size();
                lookup.B_Localizar->click();
                searchRan = messages.shown().size() == shown && lookup.Q_Pesquisa->isActive();
            }
            lookup.B_CancelaClick();
            return int(QDialog::Rejected);
        });
    }
};

// A lookup button and the search its lookup opens with.
struct ExpectedLookup {
    const char* what;
    QToolButton* button;
    const char* field;
    const char* operatorName;
};

// Clicks each button: its lookup opens on that column and operator with the
// search panel shown, and a search runs.
inline void expectLookups(ScriptedMessageService& messages, pcp::framework::TF_PesquisaGlobal5& lookup,
                          std::initializer_list<ExpectedLookup> lookups)
{
    for (const ExpectedLookup& expected : lookups) {
        SCOPED_TRACE(expected.what);
        LookupOpening opening;
        opening.expectNext(messages, lookup);
        expected.button->click();
        EXPECT_EQ(opening.field, QString::fromUtf8(expected.field));
        EXPECT_EQ(opening.operatorName, QString::fromUtf8(expected.operatorName));
        EXPECT_TRUE(opening.searchPanel);
        EXPECT_TRUE(opening.searchRan);
    }
}
