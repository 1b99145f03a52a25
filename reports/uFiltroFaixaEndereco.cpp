/*
 * Building blocks for filters over addresses: a sector grid with tick boxes, a typed address range
 * and a handler for leaving an edit. CarregarSetoresMarcados adds a Marca column to the list of
 * sectors, and SetoresMarcados later reads the ticked codes back from the same data set.
 * CriarFaixaEndereco makes the two bound edits; LerFaixaEndereco cleans and checks them, focusing
 * the edit at fault before it raises. TSaidasDeCampo keeps track of the event filters that Ligar
 * installs and deletes them at its own end.
 */
#include "reports/uFiltroFaixaEndereco.h"

#include "frame/core/uException.h"
#include "frame/data/uClientDataSet.h"
#include "frame/grid/uDBGrid.h"
#include "frame/uFuncoes.h"
#include "frame/uFuncoesGrid.h"
#include "masterdata/uTEndereco.h"
#include "masterdata/uTEnderecoSetor.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QHeaderView>
#include <QLineEdit>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace {
const QString Marca = u"Ativo"_s;

QString LimparLimite(const QString& pTexto, bool pTraduzir)
{
    // The dots go before the translation, so LimparEnderecoDigitado gets the bare code:
    // "01.02.003" arrives as "0102003".
    QString texto = RemoverEspacos(pTexto).remove(u'.');
    if (pTraduzir)
        texto = LimparEnderecoDigitado(texto);
    return texto;
}

// Event filter for one edit, which is also its parent: it dies with the edit unless TSaidasDeCampo
// deletes it first.
class TSaidaDoCampo : public QObject
{
public:
    TSaidaDoCampo(QLineEdit* pCampo, std::function<void()> pSair)
        : QObject(pCampo), FCampo(pCampo), FSair(std::move(pSair))
    {
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        // FSaindo blocks a nested run: when FSair moves the focus or opens a message, another
        // FocusOut can reach this edit before the first one is done.
        if (objeto == FCampo && evento->type() == QEvent::FocusOut && !FSaindo) {
            const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
            // The popup reason covers the edit's own context menu, after which the user is still
            // in the field.
            if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason) {
                FSaindo = true;
                // The guard clears the flag even when FSair throws; otherwise this edit would not
                // report a leaving again.
                const auto fim = qScopeGuard([this] { FSaindo = false; });
                FSair();
            }
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    QLineEdit* FCampo;
    std::function<void()> FSair;
    bool FSaindo = false;
};

// True for an empty text too, which is how an empty bound gets through LerFaixaEndereco. The test
// takes 0 to 9 alone, where QChar::isDigit would also accept the digits of other scripts.
bool SoDigitos(const QString& pTexto)
{
    for (const QChar c : pTexto)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}
} // namespace

TSaidasDeCampo::~TSaidasDeCampo()
{
    // When an edit was destroyed earlier, its filter went with it and the QPointer is null, so the
    // delete does nothing.
    for (const QPointer<QObject>& filtro : std::as_const(FFiltros))
        delete filtro.data();
}

void TSaidasDeCampo::Ligar(QLineEdit* pCampo, std::function<void()> pSair)
{
    auto* filtro = new TSaidaDoCampo(pCampo, std::move(pSair));
    pCampo->installEventFilter(filtro);
    FFiltros.append(filtro);
}

void CarregarSetoresMarcados(TDBGrid* pGrid, TClientDataSet& pSetores, int pLarguraMarca)
{
    TDataPacket lista = TEnderecoSetor::Pesquisar({}, {}, {});
    // The tick is added to the packet before SetData and set to 0 in every row, so that
    // SetoresMarcados can test it for 1.
    lista.AddField(TFieldDef(Marca, ftInteger, 0, u"."_s));
    for (int i = 0; i < lista.RecordCount(); ++i)
        lista.SetValue(i, Marca, 0);
    pSetores.SetData(lista);
    // Every field is hidden first and the three wanted ones shown afterwards, so a further column
    // of the lookup does not appear in the grid.
    for (int i = 0; i < pSetores.FieldCount(); ++i)
        pSetores.Fields(i).setVisible(false);
    for (const auto& [campo, titulo] : QList<std::pair<QString, QString>>{
             {Marca, u"."_s}, {u"cdEnderecoSetor"_s, u"Cód"_s}, {u"nmEnderecoSetor"_s, u"Setor"_s}}) {
        TField& f = pSetores.FieldByName(campo);
        f.setVisible(true);
        f.setDisplayLabel(titulo);
    }
    pSetores.setIndexFieldNames(u"cdEnderecoSetor"_s);
    pSetores.First();
    ExibirCheckBox(pGrid, Marca);
    auto* titulos = pGrid->horizontalHeader();
    // moveSection works on visual positions while Index gives the logical one, hence visualIndex.
    // The tick moves to position 0 first; the code's position is read after that move, which may
    // have shifted it.
    titulos->moveSection(titulos->visualIndex(pSetores.FieldByName(Marca).Index()), 0);
    titulos->moveSection(titulos->visualIndex(pSetores.FieldByName(u"cdEnderecoSetor"_s).Index()), 1);
    pGrid->setColumnWidth(pSetores.FieldByName(Marca).Index(), pLarguraMarca);
    titulos->setStretchLastSection(true);
}

QList<int> SetoresMarcados(const TClientDataSet& pSetores)
{
    QList<int> setores;
    // A data set that is not open gives an empty list before any field is looked for.
    if (!pSetores.Active())
        return setores;
    const int marca = pSetores.FieldByName(Marca).Index();
    const int codigo = pSetores.FieldByName(u"cdEnderecoSetor"_s).Index();
    for (int i = 0; i < pSetores.RecordCount(); ++i)
        if (pSetores.Valor(i, marca).toInt() == 1)
            setores << pSetores.Valor(i, codigo).toInt();
    return setores;
}

std::pair<QString, QString> LerFaixaEndereco(QLineEdit* pInicial, QLineEdit* pFinal, bool pTraduzir)
{
    const QString inicial = LimparLimite(pInicial->text(), pTraduzir);
    const QString final = LimparLimite(pFinal->text(), pTraduzir);
    if (!SoDigitos(inicial)) {
        pInicial->setFocus();
        throw Exception(u"Endereço Inicial inválido!"_s);
    }
    if (!SoDigitos(final)) {
        pFinal->setFocus();
        throw Exception(u"Endereço Final inválido!"_s);
    }
    // Both bounds hold digits alone by now and are compared as text, character by character, so
    // "0201" comes before "0305". With either bound empty there is nothing to compare.
    if (!inicial.isEmpty() && !final.isEmpty() && final < inicial) {
        pFinal->setFocus();
        throw Exception(u"O Endereço Final é menor que o Endereço Inicial."_s);
    }
    return {inicial, final};
}

// The edits come back through the two references but belong to the group box, which destroys them.
QGroupBox* CriarFaixaEndereco(QWidget* pPai, QLineEdit*& pInicial, QLineEdit*& pFinal)
{
    auto* faixa = new QGroupBox(u" Faixa de Endereço "_s, pPai);
    faixa->setObjectName(u"grpFaixa"_s);
    auto* layout = new QHBoxLayout(faixa);
    pInicial = new QLineEdit(faixa);
    pInicial->setObjectName(u"edtEnderecoInicial"_s);
    pInicial->setMaxLength(TEndereco::TamanhoNome);
    pFinal = new QLineEdit(faixa);
    pFinal->setObjectName(u"edtEnderecoFinal"_s);
    pFinal->setMaxLength(TEndereco::TamanhoNome);
    layout->addWidget(pInicial);
    layout->addWidget(new QLabel(u"a"_s, faixa));
    layout->addWidget(pFinal);
    return faixa;
}

TRadiosSituacao CriarSituacao(QWidget* pPai, const QString& pTitulo)
{
    TRadiosSituacao r;
    r.Grupo = new QGroupBox(pTitulo, pPai);
    r.Grupo->setObjectName(u"grpSituacao"_s);
    auto* layout = new QHBoxLayout(r.Grupo);
    // Radio buttons with the same parent exclude each other, so all three are children of the
    // group box.
    r.Todos = new QRadioButton(u"Todos"_s, r.Grupo);
    r.Todos->setObjectName(u"rbTodos"_s);
    r.Todos->setChecked(true);
    r.Ocupados = new QRadioButton(u"Ocupados"_s, r.Grupo);
    r.Ocupados->setObjectName(u"rbOcupados"_s);
    r.Disponivel = new QRadioButton(u"Disponível"_s, r.Grupo);
    r.Disponivel->setObjectName(u"rbDisponivel"_s);
    layout->addWidget(r.Todos);
    layout->addWidget(r.Ocupados);
    layout->addWidget(r.Disponivel);
    return r;
}
