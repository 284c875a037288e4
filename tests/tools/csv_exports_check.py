"""Reads every table taviro-tool export writes with Python's csv module, in
strict mode: one header row, the same number of fields in every record, dates
as YYYY-MM-DD and plain numbers in the history.

usage: csv_exports_check.py TAVIRO_TOOL COMPANY_FILE
"""
import csv
import re
import subprocess
import sys
import tempfile
from pathlib import Path

ISO_DATE = re.compile(r"^\d{4}-\d{2}-\d{2}$")
PLAIN_NUMBER = re.compile(r"^-?\d+(\.\d+)?(E-?\d+)?$")
# The date column of each table that has one.
DATE_COLUMNS = {"account": 4, "history": 0, "insiders": 2, "prices": 0}
TABLES = ["account", "history", "days", "weeks", "months", "years", "insiders", "statement", "prices"]


def run(*args):
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL)


def main(tool, market):
    with tempfile.TemporaryDirectory() as folder:
        game = Path(folder) / "game.gam"
        run(tool, "play", "--company-file", market, "--clock", "10:00:00.00", "--seconds", "700",
            "--out", str(game))
        for table in TABLES:
            out = Path(folder) / (table + ".csv")
            company = ["--company", "BRI"] if table in ("statement", "prices") else []
            run(tool, "export", str(game), "--what", table, *company, "--out", str(out))
            raw = out.read_bytes()
            assert raw.endswith(b"\r\n"), table
            with out.open(newline="", encoding="latin-1") as f:
                rows = list(csv.reader(f, strict=True))
            assert rows and rows[0], table
            for row in rows:
                assert len(row) == len(rows[0]), (table, row)
            if table in DATE_COLUMNS:
                for row in rows[1:]:
                    assert ISO_DATE.match(row[DATE_COLUMNS[table]]), (table, row)
            if table == "history":
                assert len(rows) > 15, len(rows)
                for row in rows[1:]:
                    for field in row[1:]:
                        assert PLAIN_NUMBER.match(field), (table, row)
    print("every table read back")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
