# Swiss German is German as Switzerland and Liechtenstein write it: "ss"
# for "ß", and «guillemets» for „German quotation marks“ (‹› for ‚‘). The
# build makes the Swiss translation from the German one by this rule, so
# the two never differ otherwise and a German text is translated once.
# Included by window/CMakeLists.txt with vorlane_german_ts (vorlane_de.ts)
# and vorlane_swiss_ts set; writes the latter only when its text changes.
file(READ "${vorlane_german_ts}" text)
foreach(pair "ß|ss" "ẞ|SS" "„|«" "“|»" "‚|‹" "‘|›" "language=\"de\"|language=\"de_CH\"")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 german)
  list(GET pair 1 swiss)
  string(REPLACE "${german}" "${swiss}" text "${text}")
endforeach()
file(CONFIGURE OUTPUT "${vorlane_swiss_ts}" CONTENT "${text}" @ONLY)
