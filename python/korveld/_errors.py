"""The one exception type of the package: a refusal with its facts as fields."""

from __future__ import annotations

from typing import Optional


class KorveldError(ValueError):
    """Bad input or settings, refused before anything is clustered.

    A ValueError whose message says what was refused and where; the same
    facts as fields, for a caller that words its own message:

    - ``kind``: ``"invalid_answer"``, ``"invalid_weight"``,
      ``"invalid_setting"`` or ``"beyond_limit"``;
    - ``row``, ``column``: 0-based position of an answer or weight (None
      where none is concerned);
    - ``setting``: the argument refused (``"k"``, ``"nrep"``, ``"x"``, ...);
    - ``value``: the offending value as text; ``expected``: what is taken.
    """

    def __init__(
        self,
        message: str,
        *,
        kind: str = "invalid_setting",
        row: Optional[int] = None,
        column: Optional[int] = None,
        setting: Optional[str] = None,
        value: Optional[str] = None,
        expected: Optional[str] = None,
    ) -> None:
        super().__init__(message)
        self.kind = kind
        self.row = row
        self.column = column
        self.setting = setting
        self.value = value
        self.expected = expected
