"""The answers and settings checked and brought into the compiled module's form.

A 2-D array-like of 1, 0 and NaN (True and False, None in an object array),
or a pandas DataFrame whose index becomes the cases' ids. Text is refused
rather than read as numbers, as the R package and csvprep refuse it.
"""

from __future__ import annotations

from dataclasses import dataclass
from typing import Any, Callable, Iterable, NoReturn, Optional, Sequence, Union

import numpy as np

from ._errors import KorveldError

DISTANCES = ("matching", "tanimoto", "dice", "euclidean", "squared")
"""The coefficients by name, in the order of korveld.in's IDIST 0 to 4."""


@dataclass
class Answers:
    values: np.ndarray  # float64, cases x items, C order
    ids: np.ndarray  # one per case
    items: list  # the items' names (column labels, else 1-based numbers)
    row_labels: Optional[Sequence[Any]]  # a DataFrame's index, for messages


def _is_data_frame(x: Any) -> bool:
    return type(x).__name__ == "DataFrame" and hasattr(x, "columns") and hasattr(x, "index")


def _refuse_text(where: str, value: Any) -> NoReturn:
    raise KorveldError(
        f"{where}: {value!r} is not an answer; answers are 1, 0 and NaN (True, False and None too)",
        kind="invalid_answer",
        value=str(value),
        expected="1, 0 or NaN",
    )


def _float_values(array: np.ndarray, where_of: Callable[..., str]) -> np.ndarray:
    """The values as float64; where_of(*position) names a refused value's place."""
    if array.dtype.kind in "biuf":
        return np.ascontiguousarray(array, dtype=np.float64)
    if array.dtype.kind == "O":
        out = np.empty(array.shape, dtype=np.float64)
        for position, value in np.ndenumerate(array):
            if value is None:
                out[position] = np.nan
            elif isinstance(value, (bool, int, float, np.number, np.bool_)):
                out[position] = float(value)
            else:
                _refuse_text(where_of(*position), value)
        return out
    # Text, dates, ...: refused at the first value.
    _refuse_text(where_of(*([0] * array.ndim)), array.flat[0] if array.size else "")


def answers_of(x: Any) -> Answers:
    """The answers of x, refused with a KorveldError naming what and where."""
    if _is_data_frame(x):
        columns = list(x.columns)
        row_labels = list(x.index)
        blocks = []
        for j, name in enumerate(columns):
            series = x.iloc[:, j]
            if getattr(series.dtype, "kind", "O") in "biuf":
                blocks.append(series.to_numpy(dtype=np.float64, na_value=np.nan))
                continue
            column = np.asarray(series.to_numpy(dtype=object, na_value=None))
            blocks.append(
                _float_values(column, lambda r, name=name: f'column "{name}", row {row_labels[r]!r}')
            )
        values = (
            np.column_stack(blocks) if blocks else np.empty((len(row_labels), 0), dtype=np.float64)
        )
        return Answers(np.ascontiguousarray(values), np.asarray(row_labels), columns, row_labels)

    array = np.asarray(x)
    if array.ndim != 2:
        raise KorveldError(
            f"x must be a 2-D array of cases x items; got {array.ndim}-D, shape {array.shape}",
            setting="x",
            value=str(array.shape),
            expected="a 2-D array of cases x items",
        )
    values = _float_values(array, lambda r, c: f"x[{r}, {c}]")
    return Answers(values, np.arange(1, values.shape[0] + 1), list(range(1, values.shape[1] + 1)), None)


def whole_number_of(value: Any, name: str) -> int:
    """value as an int; refused unless it is a whole number."""
    if isinstance(value, (bool, np.bool_)) or not isinstance(value, (int, np.integer)):
        if not (isinstance(value, (float, np.floating)) and float(value).is_integer()):
            raise KorveldError(
                f"{name} must be a whole number, not {value!r}",
                setting=name,
                value=repr(value),
                expected="a whole number",
            )
    return int(value)


def cluster_counts_of(k: Union[int, Iterable[int]]) -> list[int]:
    if isinstance(k, (int, np.integer)) and not isinstance(k, (bool, np.bool_)):
        return [int(k)]
    try:
        counts = list(k)  # type: ignore[arg-type]
    except TypeError:
        raise KorveldError(
            f"k must be a cluster count or several, not {k!r}",
            setting="k",
            value=repr(k),
            expected="whole numbers from 1 to 100",
        ) from None
    return [whole_number_of(count, "k") for count in counts]


def distance_of(distance: str) -> int:
    if distance not in DISTANCES:
        raise KorveldError(
            f"distance = {distance!r}: the coefficient is one of {', '.join(DISTANCES)}",
            setting="distance",
            value=repr(distance),
            expected=", ".join(DISTANCES),
        )
    return DISTANCES.index(distance)


def weights_of(weights: Any, cases: int) -> np.ndarray:
    array = np.asarray(weights)
    if array.ndim != 1 or array.shape[0] != cases or array.dtype.kind not in "biuf":
        raise KorveldError(
            f"weights must be {cases} numbers, one per case; got shape {array.shape}"
            f" of {array.dtype}",
            setting="weights",
            value=str(array.shape),
            expected=f"{cases} numbers",
        )
    return np.ascontiguousarray(array, dtype=np.float64)
