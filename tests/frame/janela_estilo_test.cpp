// The program's style sheet on the kinds of field the windows use: white while the user can
// type or choose in them, grey while read-only or disabled, and the colour follows a field
// that changes state.
#include "support/uEstiloTeste.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// Builds one field of each kind from a table and compares its background with the state it was put
// in. The table pairs a function that creates the widget with one that switches it to read-only,
// and Colocar applies a state through that pair. One test sets the state before the dialog is
// shown, the other changes it on fields already shown.
enum class Estado
{
    Editavel,
    SomenteLeitura,
    Desabilitado
};

// One row of the table. Criar returns a new widget with no parent, so the caller must hand it to a
// layout or parent that will delete it. An empty SomenteLeitura marks a kind with no read-only
// state.
struct TTipoCampo
{
    const char* Nome;
    std::function<QWidget*()> Criar;
    // Read-only for the kinds that have it; a closed choice box has none.
    std::function<void(QWidget*, bool)> SomenteLeitura;
};

// The cast is not checked at run time, so T must be the class of the widget made in the same table
// row, or a base of it that has setReadOnly. The spin and date fields share QAbstractSpinBox for
// this reason.
template <class T> void FixarLeitura(QWidget* campo, bool ligado)
{
    static_cast<T*>(campo)->setReadOnly(ligado);
}

const TTipoCampo Tipos[] = {
    {"QLineEdit", [] { return new QLineEdit(u"DIPIRONA"_s); }, FixarLeitura<QLineEdit>},
    {"QPlainTextEdit", [] { return new QPlainTextEdit(u"DIPIRONA"_s); }, FixarLeitura<QPlainTextEdit>},
    {"QTextEdit", [] { return new QTextEdit(u"DIPIRONA"_s); }, FixarLeitura<QTextEdit>},
    {"QSpinBox", [] { return new QSpinBox(); }, FixarLeitura<QAbstractSpinBox>},
    {"QDoubleSpinBox", [] { return new QDoubleSpinBox(); }, FixarLeitura<QAbstractSpinBox>},
    {"QDateEdit", [] { return new QDateEdit(); }, FixarLeitura<QAbstractSpinBox>},
    {"QDateTimeEdit", [] { return new QDateTimeEdit(); }, FixarLeitura<QAbstractSpinBox>},
    {"QComboBox editable",
     [] {
         auto* c = new QComboBox();
         c->setEditable(true);
         c->addItems({u"Picking"_s, u"Pallet"_s});
         return c;
     },
     nullptr},
    {"QComboBox",
     [] {
         auto* c = new QComboBox();
         c->addItems({u"Picking"_s, u"Pallet"_s});
         return c;
     },
     nullptr},
};

// Writes both flags on each call, so moving to another state also clears the previous one: going
// from disabled to read-only enables the field again. For a kind without SomenteLeitura, asking
// for read-only would just leave it enabled, so both tests skip that pair.
void Colocar(QWidget* campo, Estado estado, const TTipoCampo& tipo)
{
    campo->setEnabled(estado != Estado::Desabilitado);
    if (tipo.SomenteLeitura)
        tipo.SomenteLeitura(campo, estado == Estado::SomenteLeitura);
}
} // namespace

TEST(Estilo, EditableFieldsAreWhiteReadOnlyAndDisabledOnesGrey)
{
    // Declared before the dialog, so it is destroyed after the dialog and its fields.
    EstiloDoPrograma estilo;
    QDialog janela;
    auto* formulario = new QFormLayout(&janela);
    struct TCaso
    {
        const TTipoCampo* Tipo;
        Estado Situacao;
        QWidget* Campo;
    };
    // Seven kinds in three states and two choice boxes in two give 25 fields. The pointers to the
    // table rows stay valid because Tipos is a static array.
    QList<TCaso> casos;
    for (const TTipoCampo& tipo : Tipos) {
        for (const Estado estado : {Estado::Editavel, Estado::SomenteLeitura, Estado::Desabilitado}) {
            if (estado == Estado::SomenteLeitura && !tipo.SomenteLeitura)
                continue;
            QWidget* campo = tipo.Criar();
            Colocar(campo, estado, tipo);
            // The layout gives the field to the dialog, which deletes it at the end of the test.
            formulario->addRow(QString::fromLatin1(tipo.Nome), campo);
            casos.append({&tipo, estado, campo});
        }
    }
    janela.resize(320, 900);
    janela.show();

    // Starts invalid and takes the colour of the first grey field, the read-only QLineEdit. Later
    // ones are compared with it, so the test needs no fixed colour value.
    QColor cinza;
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(std::string(caso.Tipo->Nome) + (caso.Situacao == Estado::Editavel ? " editable"
                                                     : caso.Situacao == Estado::SomenteLeitura
                                                         ? " read-only"
                                                         : " disabled"));
        const QColor cor = FundoDoCampo(caso.Campo);
        if (caso.Situacao == Estado::Editavel) {
            EXPECT_TRUE(Branco(cor)) << cor.name().toStdString();
            continue;
        }
        EXPECT_FALSE(Branco(cor)) << cor.name().toStdString();
        // One grey for every field but a closed choice box (drawn as a button).
        const auto* escolha = qobject_cast<QComboBox*>(caso.Campo);
        // A closed choice box gets here only when disabled, and it still had to pass the check
        // that it is not white.
        if (!escolha || escolha->isEditable()) {
            if (!cinza.isValid())
                cinza = cor;
            EXPECT_EQ(cor, cinza) << cor.name().toStdString() << " against " << cinza.name().toStdString();
        }
    }
}

// A field that changes state takes the colour of its new state at once, both ways.
TEST(Estilo, AFieldTakesTheColourOfItsNewState)
{
    EstiloDoPrograma estilo;
    QDialog janela;
    auto* formulario = new QFormLayout(&janela);
    QList<std::pair<const TTipoCampo*, QWidget*>> campos;
    for (const TTipoCampo& tipo : Tipos) {
        QWidget* campo = tipo.Criar();
        formulario->addRow(QString::fromLatin1(tipo.Nome), campo);
        campos.append({&tipo, campo});
    }
    janela.show();
    for (const auto& [tipo, campo] : campos) {
        SCOPED_TRACE(tipo->Nome);
        // Each grey state is followed by a return to editable, which catches a colour that sticks.
        // The choice boxes skip read-only and so are set to editable twice.
        for (const Estado estado :
             {Estado::Desabilitado, Estado::Editavel, Estado::SomenteLeitura, Estado::Editavel}) {
            if (estado == Estado::SomenteLeitura && !tipo->SomenteLeitura)
                continue;
            Colocar(campo, estado, *tipo);
            // Compares two booleans, so white is required in the editable state and forbidden in
            // the others. The number printed on failure is the position in Estado: 0 editable, 1
            // read-only, 2 disabled.
            EXPECT_EQ(Branco(FundoDoCampo(campo)), estado == Estado::Editavel) << static_cast<int>(estado);
        }
    }
}
