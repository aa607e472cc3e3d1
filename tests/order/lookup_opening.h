#pragma once

#include "framework/TF_PesquisaGlobal5.h"

#include "db/dataset.h"
#include "db/field.h"

#include "support/scripted_message_service.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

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
