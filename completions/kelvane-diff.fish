# fish completion for kelvane-diff: its options, their values, and model files by
# their .tarvo extension.

# Model files first (fish's way: the other files follow), but not in place of an
# option's value.
complete -c kelvane-diff -f -k -n 'not string match -q -- "-*" (commandline -ct)' \
    -a '(__fish_complete_suffix .tarvo)'
complete -c kelvane-diff -s u -l units -d 'Also read the unit files the models name'
complete -c kelvane-diff -l old-path-map -x -d 'NAME=VALUE: $NAME in the old model\'s unit paths'
complete -c kelvane-diff -l new-path-map -x -d 'NAME=VALUE: $NAME in the new model\'s unit paths'
complete -c kelvane-diff -s n -l skip-diagrams -d 'Leave diagrams unread and uncompared'
complete -c kelvane-diff -l scope -x -a 'model-only default all' -d 'Diagram details in the report'
complete -c kelvane-diff -l format -x -a 'text json' -d 'Form of the report'
complete -c kelvane-diff -l stat -d 'Counts per element kind instead of the report'
complete -c kelvane-diff -l report -d 'With --stat: the report, then the counts'
complete -c kelvane-diff -l color -f -a 'auto always never' -d 'Colour the report'
complete -c kelvane-diff -s q -l quiet -d 'Print nothing; the exit status tells'
complete -c kelvane-diff -s v -l verbose -d 'Name each unit file read on standard error'
complete -c kelvane-diff -s o -l output -r -F -d 'Write to a file instead of standard output'
complete -c kelvane-diff -l git -d 'Take git\'s external diff arguments'
complete -c kelvane-diff -s h -l help -d 'Show the help'
complete -c kelvane-diff -s V -l version -d 'Show the version'
