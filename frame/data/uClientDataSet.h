// A client dataset: an in-memory table over a data packet, with a cursor, editing of the
// current row, a text filter, an index field list for sorting, aggregates, calculated
// fields and a master-detail link. It is also the item model that grids show.
//
// The packet keeps the rows in their physical order; the dataset keeps a view (the rows
// that pass the filter and the master link, in index order) as a vector of row numbers.
// Sorting is one stable sort of that vector; grids ask only for the rows they show.
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/data/uField.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class TFiltroDataSet;

enum TDataSetState
{
    dsInactive,
    dsBrowse,
    dsEdit,
    dsInsert,
    dsCalcFields
};
enum TTipoAgregado
{
    agSoma,
    agContagem,
    agMinimo,
    agMaximo
};

class TClientDataSet : public QAbstractTableModel
{
    Q_OBJECT
public:
    using TCalcFields = std::function<void(TClientDataSet&)>;

    explicit TClientDataSet(QObject* parent = nullptr);
    ~TClientDataSet() override;

    // --- Contents
    // A copy of the stored rows (a pending edit is not in it).
    TDataPacket Data() const { return FDados; }
    // Takes a copy of the packet and opens the dataset on its first row.
    void SetData(const TDataPacket& pacote);
    // Opens an empty dataset with these fields.
    void CreateDataSet(const QList<TFieldDef>& campos);
    void Close();
    bool Active() const { return FEstado != dsInactive; }
    TDataSetState State() const { return FEstado; }
    // Removes every row, keeping the fields.
    void EmptyDataSet();

    // Calculated fields: declared before the data arrives, filled by the routine for every
    // row when loaded and after each post (the routine sets them through FieldByName).
    void AddCalcField(const TFieldDef& campo);
    void setOnCalcFields(TCalcFields rotina);

    // --- Fields
    int FieldCount() const { return FDados.FieldCount(); }
    TField& Fields(int i) const;
    // Raises an Exception naming the field when there is none.
    TField& FieldByName(const QString& nome) const;
    TField* FindField(const QString& nome) const;
    const TFieldDef& FieldDef(int i) const { return FDados.Field(i); }
    void setFieldDef(int i, const TFieldDef& def);

    // --- Cursor (over the rows of the view)
    int RecordCount() const { return static_cast<int>(FVisao.size()); }
    bool IsEmpty() const { return FVisao.empty(); }
    // 1-based number of the current row (0 when there is none); SetRecNo moves there.
    int RecNo() const { return FVisao.empty() ? 0 : FAtual + 1; }
    void SetRecNo(int recNo);
    void First();
    void Last();
    void Next();
    void Prior();
    bool Eof() const { return FEof; }
    bool Bof() const { return FBof; }
    // Moves to the first row whose fields ("a;b") equal the values; false leaves the cursor.
    bool Locate(const QString& campos, const QVariant& valores, bool semCaixa = false, bool parcial = false);

    // --- Editing
    void Edit();
    void Post();
    void Cancel();
    // A new row after all others / before the current one; visible after Post.
    void Append();
    void Insert();
    void Delete();
    // Posts a pending edit or insert.
    void CheckBrowseMode();

    // --- Filter and index
    // Parses at once: an expression it cannot parse or an unknown field raises and leaves the
    // previous filter in force.
    void setFilter(const QString& expressao);
    const QString& Filter() const { return FFiltroTexto; }
    void setFiltered(bool ligado);
    bool Filtered() const { return FFiltrado; }
    void setFilterCaseInsensitive(bool semCaixa);
    // Field names separated by ";" (blanks around names ignored); fields in `descendentes`
    // sort from the largest. Empty: the physical order. Unknown fields raise.
    void setIndexFieldNames(const QString& lista, const QStringList& descendentes = {});
    const QString& IndexFieldNames() const { return FIndiceTexto; }

    // --- Aggregates over the rows of the view; follow every change.
    QVariant Agregado(TTipoAgregado tipo, const QString& campo) const;
    double Soma(const QString& campo) const { return Agregado(agSoma, campo).toDouble(); }
    int Contagem(const QString& campo) const { return Agregado(agContagem, campo).toInt(); }
    QVariant Minimo(const QString& campo) const { return Agregado(agMinimo, campo); }
    QVariant Maximo(const QString& campo) const { return Agregado(agMaximo, campo); }

    // --- Master-detail: this dataset shows only the rows whose detail fields equal the
    // master fields of the master's current row; new rows take the master's values.
    void setMasterSource(TClientDataSet* master, const QString& camposMestre, const QString& camposDetalhe);

    // --- Views: while disabled no change reaches the views; enabling resets them once.
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return FDesligado > 0; }

    // --- Direct access by row of the view (for grids and drawing hooks).
    QVariant Valor(int linha, int campo) const { return FDados.Value(FVisao.at(linha), campo); }
    int LinhaAtual() const { return FVisao.empty() ? -1 : FAtual; }
    // The active record's value and its setter (used by TField).
    QVariant ValorAtivo(int campo) const;
    void DefinirValorAtivo(int campo, const QVariant& valor);

    // --- Item model
    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;

signals:
    // The cursor moved to another row (or the rows under it changed).
    void AfterScroll();
    // A value, row or the set of rows changed: totals shown beside a grid refresh on it.
    void DadosAlterados();
    // Labels, visibility or formats of fields changed.
    void CamposAlterados();

private:
    void Abrir();
    void ExigirAtivo() const;
    void CriarCampos();
    void Calcular(int linhaFisica);
    void CalcularTudo();
    void MontarVisao();
    bool PassaVisao(int linhaFisica) const;
    bool Menor(int a, int b) const;
    int PosicaoOrdenada(int linhaFisica) const;
    void Reposicionar(int linhaFisica, bool chaveMudou);
    void Reconstruir(bool manterRegistro);
    void IniciarReset();
    void ConcluirReset();
    void Rolou();
    void Mudou();
    void MestreRolou();
    QVariantList ValoresDoMestre() const;

    TDataPacket FDados;
    std::vector<int> FVisao;
    std::vector<std::unique_ptr<TField>> FCampos;
    QList<TFieldDef> FCalculados;
    TCalcFields FOnCalcFields;
    TDataSetState FEstado = dsInactive;
    int FAtual = 0;
    bool FEof = true;
    bool FBof = true;
    // The record being edited, inserted or calculated.
    QVariantList FBuffer;
    int FLinhaCalculada = -1;

    QString FFiltroTexto;
    std::unique_ptr<TFiltroDataSet> FFiltro;
    bool FFiltrado = false;
    bool FFiltroSemCaixa = false;

    QString FIndiceTexto;
    QList<int> FIndice;
    QList<bool> FDescendente;
    bool FInserirAntes = false;

    QPointer<TClientDataSet> FMestre;
    QList<int> FCamposMestre;
    QList<int> FCamposDetalhe;
    bool FLigado = false;
    // The master's link values when the view was built.
    QVariantList FValoresMestre;
    QMetaObject::Connection FLigacaoMestre;

    int FDesligado = 0;
    bool FPendente = false;
    mutable QHash<QString, QVariant> FAgregados;
};
